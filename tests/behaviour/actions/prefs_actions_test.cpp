/*
 * Checks the preference actions against the PlayerPrefs store, often writing through one side and
 * reading through the other, so that an action is not tested by its counterpart alone. Set, Get
 * and Has each build an action, enter it once and look at the outcome, without a state machine.
 * The last test instead runs a graph, where the action works on a copy and repeats its write frame
 * by frame. The save test points the store at a temporary file and has to release the runtime
 * before it clears up.
 */
#include "behaviour/actions/action_test.h"

#include "behaviour/actions/prefs_actions.h"
#include "engine/prefs/player_prefs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

namespace {

using namespace BehaviourTests;
using namespace StateMachine;
using namespace StateMachine::Action;
using Engine::PlayerPrefs;

// Each test runs on the fresh in-memory store of its own runtime.
class PrefsActionsTest : public ActionTest {
protected:
    static StringParameter* Key(const std::string& key) { return Constant<StringParameter>(key); }

    template <class A, class P, class V>
    static void Set(const std::string& key, const V& value)
    {
        auto* action = Make<A>();
        action->key = Key(key);
        action->value = Constant<P>(value);
        action->OnEnter();
        EXPECT_TRUE(action->IsFinished());
    }
    // V is both deduced from the default and returned, so string defaults are passed as
    // std::string: a literal would deduce an array, which a function cannot return.
    template <class A, class P, class V>
    static V Get(const std::string& key, const V& defaultValue)
    {
        auto* action = Make<A>();
        action->key = Key(key);
        action->defaultValue = Constant<P>(defaultValue);
        // A new parameter for each call, so the result cannot be left over from an earlier read.
        action->store = Make<P>();
        action->OnEnter();
        return action->store->value;
    }
    static bool Has(const std::string& key)
    {
        auto* action = Make<HasKey>();
        action->key = Key(key);
        action->store = Make<BoolParameter>();
        action->OnEnter();
        return action->store->value;
    }
};

TEST_F(PrefsActionsTest, WrittenEntriesReadBackAndAbsentOnesGiveTheDefault)
{
    Set<Prefs::SetBool, BoolParameter>("sleepy", true);
    Set<Prefs::SetInt, IntParameter>("naps", 42);
    Set<Prefs::SetFloat, FloatParameter>("energy", 2.5f);
    Set<Prefs::SetString, StringParameter>("name", std::string("Tom"));

    // The default of -1 tells an absent entry from a stored false, which is 0. The doubled
    // parentheses in the checks below keep the commas of the template arguments from splitting the
    // macro's arguments.
    EXPECT_EQ(PlayerPrefs::GetInt("sleepy", -1), 1); // an integer entry
    EXPECT_TRUE((Get<Prefs::GetBool, BoolParameter>("sleepy", false)));
    EXPECT_EQ((Get<GetInt, IntParameter>("naps", 0)), 42);
    EXPECT_EQ((Get<GetFloat, FloatParameter>("energy", 0.0f)), 2.5f);
    EXPECT_EQ((Get<GetString, StringParameter>("name", std::string())), "Tom");

    // Both defaults are tried, so an action with a fixed answer for absent keys would fail one of
    // the two.
    EXPECT_TRUE((Get<Prefs::GetBool, BoolParameter>("absent", true)));
    EXPECT_FALSE((Get<Prefs::GetBool, BoolParameter>("absent", false)));
    EXPECT_EQ((Get<GetInt, IntParameter>("absent", 9)), 9);
    EXPECT_EQ((Get<GetFloat, FloatParameter>("absent", 0.5f)), 0.5f);
    EXPECT_EQ((Get<GetString, StringParameter>("absent", std::string("none"))), "none");

    Set<Prefs::SetBool, BoolParameter>("sleepy", false);
    EXPECT_EQ(PlayerPrefs::GetInt("sleepy", -1), 0);
    // The default is the opposite of the stored value, so false can only come from the entry.
    EXPECT_FALSE((Get<Prefs::GetBool, BoolParameter>("sleepy", true)));
}

TEST_F(PrefsActionsTest, AVectorIsThreeFloatEntriesAndNothingUnderTheBareKey)
{
    Set<Prefs::SetVector3, Vector3Parameter>("K", Engine::Vector3(1, 2, 3));
    EXPECT_EQ(PlayerPrefs::GetFloat("K_x"), 1.0f);
    EXPECT_EQ(PlayerPrefs::GetFloat("K_y"), 2.0f);
    EXPECT_EQ(PlayerPrefs::GetFloat("K_z"), 3.0f);
    EXPECT_FALSE(Has("K"));
    EXPECT_TRUE(Has("K_x"));
    EXPECT_EQ((Get<GetVector3, Vector3Parameter>("K", Engine::Vector3())), Engine::Vector3(1, 2, 3));

    // Just the y entry exists. Each component falls back by itself, so the default (7, 8, 9) gives
    // (7, 5, 9).
    PlayerPrefs::SetFloat("partial_y", 5.0f);
    EXPECT_EQ((Get<GetVector3, Vector3Parameter>("partial", Engine::Vector3(7, 8, 9))), Engine::Vector3(7, 5, 9));
}

TEST_F(PrefsActionsTest, DeleteKeyAndDeleteAllRemoveEntriesOnEntryAndStayUnfinished)
{
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetString("b", "2");
    auto* deleteKey = Make<DeleteKey>();
    deleteKey->key = Key("a");
    deleteKey->OnEnter();
    EXPECT_FALSE(Has("a"));
    EXPECT_TRUE(Has("b"));
    // Unlike the writing actions run through Set, the two deleting actions do not report
    // themselves finished after their entry.
    EXPECT_FALSE(deleteKey->IsFinished());

    auto* deleteAll = Make<DeleteAll>();
    deleteAll->OnEnter();
    EXPECT_FALSE(Has("b"));
    EXPECT_FALSE(deleteAll->IsFinished());
}

TEST_F(PrefsActionsTest, SaveWritesThePendingChangesToDisk)
{
    // The random suffix keeps test runs at the same time from sharing a folder.
    const auto folder = std::filesystem::temp_directory_path() /
                        ("mewsly-prefs-actions-" + std::to_string(std::random_device{}()));
    const auto file = folder / "prefs.sqlite";
    PlayerPrefs::SetStorePath(file);
    Set<Prefs::SetInt, IntParameter>("saved", 3);
    PlayerPrefs::SetStorePath(Engine::PreferenceStore::InMemory);
    // A separate store opened on the file shows what is on disk, apart from anything PlayerPrefs
    // still holds. The value must be missing until Save runs, and must be there afterwards
    // although the path has been changed in between.
    EXPECT_FALSE(Engine::PreferenceStore(file).HasKey("saved"));

    auto* save = Make<Save>();
    save->OnEnter();
    EXPECT_TRUE(save->IsFinished());
    EXPECT_EQ(Engine::PreferenceStore(file).GetInt("saved"), 3);
    // The store belongs to the runtime, so the runtime goes first: some platforms refuse to delete
    // a file that is still open. Nothing after this line may use the runtime.
    runtime_.reset();
    std::filesystem::remove_all(folder);
}

TEST_F(PrefsActionsTest, EveryFrameWritesTheCurrentValueEachFrame)
{
    auto* graph = Graph("Prefs");
    AddAny(graph);
    MachineParameter<IntParameter>(graph, "Naps", 1);
    State* s = AddState(graph, "S", true);
    auto* set = AddNode<Prefs::SetInt>(s, "set");
    set->key = Key("naps");
    set->value = Ref<IntParameter>("Naps");
    set->everyFrame = true;
    StateMachineBehaviour* runner = Run(graph);
    Step();
    EXPECT_EQ(PlayerPrefs::GetInt("naps"), 1);
    // Changes the parameter of the running machine, not the graph's own, so the next frame's write
    // picks up 2.
    Running<IntParameter>(runner, "Naps")->value = 2;
    Step();
    EXPECT_EQ(PlayerPrefs::GetInt("naps"), 2);
    // While everyFrame is set the action stays unfinished, in contrast to the single writes made
    // through Set.
    EXPECT_FALSE(Copied<Prefs::SetInt>(runner, "set")->IsFinished());
}

} // namespace
