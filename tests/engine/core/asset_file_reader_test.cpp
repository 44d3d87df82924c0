/*
 * Checks how AssetFileReader fills assets from JSON: assets written inline in a field, references
 * by name, by file-local id or by a form the test registers itself, and the errors for broken
 * entries. Some tests load a file from the test content folder through Resources, others hand JSON
 * built in code straight to a reader or a scene loader. A broken entry leaves its own place empty
 * and is logged with its path from the file's root, while the rest is still read. The
 * registrations at the end supply the type and field names used in the JSON.
 */
#include "engine/core/asset.h"
#include "engine/core/asset_file_reader.h"
#include "engine/core/content.h"
#include "engine/core/scene.h"
#include "engine/core/scene_loader.h"
#include "engine/core/scene_object.h"
#include "engine/reflection/registration.h"
#include "support/engine_fixture.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

using namespace Engine;

namespace AssetFileReaderTests {

class Part : public DataAsset {
    RTTR_ENABLE(DataAsset)
public:
    float weight = 1.0f;
    Handle<Part> next;
    Handle<Part> partner;
    // Counts the runs of the enable hook. It is not registered as a field, so a file cannot set
    // it.
    int enables = 0;

protected:
    void OnEnable() override { ++enables; }
};

// A subtype without fields of its own, which a field declared as Part has to accept.
class HeavyPart : public Part {
    RTTR_ENABLE(Part)
};

// A known asset type that is no Part, for the case where an entry's type does not fit its field.
class Stranger : public DataAsset {
    RTTR_ENABLE(DataAsset)
};

class Assembly : public DataAsset {
    RTTR_ENABLE(DataAsset)
public:
    std::vector<Handle<Part>> parts;
    Handle<Part> main;
    // The declared type is too general to create anything from, so an inline asset here has to
    // give its own type.
    Handle<Object> any;
};

class Fitter : public ScriptComponent {
    RTTR_ENABLE(ScriptComponent)
public:
    Handle<Part> part;
};

// The test's own form: {"part": "<name>"} names a part of the file's assembly by object name.
Object* PartOfFile(Object& root, const nlohmann::json& value)
{
    // A root of another type or a value that is not a string gives null, which the reader reports
    // as a form that names nothing. The value is the whole object, so begin() is its first member,
    // the name.
    auto* assembly = dynamic_cast<Assembly*>(&root);
    if (!assembly || !value.begin()->is_string())
        return nullptr;
    // The first part with the name wins, and places left empty by broken entries are skipped. A
    // part is found only once it is in the list, so the form has to be resolved after the parts
    // are created.
    for (const auto& part : assembly->parts)
        if (part && part->name() == value.begin()->get<std::string>())
            return part.Get();
    return nullptr;
}

class AssetFileReaderTest : public TestSupport::EngineTest {
protected:
    void SetUp() override
    {
        Content::SetRoot(std::string(MEWSLY_TEST_DATA_DIR) + "/content");
        // The content root and the form are global settings; TearDown restores the root and clears
        // the form with an empty function, so that other tests are not affected.
        AssetFileReader::SetReferenceForm("part", PartOfFile);
    }
    void TearDown() override
    {
        AssetFileReader::SetReferenceForm("part", {});
        Content::SetRoot(MEWSLY_DEFAULT_CONTENT_DIR);
    }
    bool Logged(LogType type, const std::string& text) const { return log_.Contains(type, text); }
};

// Full and short inline forms, a declared type left out, forms naming objects written later
// in the file, by-name references beside them, and each broken entry leaving only itself empty.
TEST_F(AssetFileReaderTest, InlineAssetsAreCreatedWithTheirFileAndBrokenOnesLeaveOnlyTheirPlaceEmpty)
{
    auto* assembly = Resources::Load<Assembly>("Assembly");
    ASSERT_NE(assembly, nullptr);
    // Broken entries keep their place in the list, so all six indices below stay valid and match
    // the file.
    ASSERT_EQ(assembly->parts.size(), 6u);

    Part* anchor = assembly->parts[0].Get();
    ASSERT_NE(dynamic_cast<HeavyPart*>(anchor), nullptr);
    EXPECT_EQ(anchor->name(), "Anchor");
    EXPECT_FLOAT_EQ(anchor->weight, 9.0f);
    EXPECT_EQ(anchor->partner.Get(), assembly->parts[1].Get()) << "a form may name an object written after it";
    EXPECT_EQ(anchor->enables, 1) << "an inline asset runs its enable hook once, like a loaded one";

    Part* wheel = assembly->parts[1].Get();
    ASSERT_NE(wheel, nullptr);
    EXPECT_EQ(rttr::type::get(*wheel), rttr::type::get<Part>()) << "without a type, the field's declared one";
    EXPECT_FLOAT_EQ(wheel->weight, 2.0f);
    EXPECT_EQ(wheel->partner.Get(), nullptr);
    EXPECT_TRUE(Logged(LogType::Error, "Resource 'Assembly': field 'parts[1].partner': {\"part\":\"Nowhere\"} names nothing"));

    ASSERT_NE(assembly->parts[2].Get(), nullptr);
    EXPECT_FLOAT_EQ(assembly->parts[2]->weight, 3.0f) << "the fields alone, of the declared type";

    EXPECT_EQ(assembly->parts[3].Get(), nullptr);
    EXPECT_TRUE(Logged(LogType::Error, "Resource 'Assembly': field 'parts[3]': unknown type 'Tests.NoSuchPart'"));
    EXPECT_EQ(assembly->parts[4].Get(), nullptr);
    EXPECT_TRUE(Logged(LogType::Error, "field 'parts[4]': type 'Tests.Stranger' is not a 'Tests.Part'"));

    Part* nested = assembly->parts[5].Get();
    ASSERT_NE(nested, nullptr);
    ASSERT_NE(nested->next.Get(), nullptr);
    EXPECT_FLOAT_EQ(nested->next->weight, 5.0f);
    EXPECT_TRUE(Logged(LogType::Warning, "field 'parts[5].next.colour': unknown field of 'Tests.Part'"))
        << "the place is named from the file's root";

    EXPECT_EQ(assembly->main.Get(), Resources::Load<Part>("PartByName")) << "references by name still work";
    ASSERT_NE(assembly->any.Get(), nullptr) << "a field of any object takes an inline asset of a given type";
    EXPECT_EQ(assembly->any->name(), "Loose");

    // The list holds only assets created from this file: the two broken entries are missing, and
    // so is main, which is a resource of its own.
    std::vector<std::string> places;
    for (const InlineAsset& written : Resources::InlineAssets("Assembly")) {
        EXPECT_TRUE(written.asset);
        places.push_back(written.place);
    }
    // Fields are read in key order; an asset inside another is done before it.
    EXPECT_EQ(places, (std::vector<std::string>{"any", "parts[0]", "parts[1]", "parts[2]", "parts[5].next", "parts[5]"}));
}

TEST_F(AssetFileReaderTest, FormsFillOnlyFieldsOfTheirOwnAssetAndNestingIsBounded)
{
    auto* assembly = DataAsset::Create<Assembly>();
    Reflection::JsonReadContext ctx;
    ctx.where = "Test";
    nlohmann::json nested = {{"weight", 1}};
    // Each round wraps the object in one more next, which puts the innermost part 80 levels below
    // main, well past the bound of 64.
    for (int i = 0; i < 80; ++i)
        nested = {{"next", nested}};
    // A brace list becomes an object when each element is a pair that starts with a string, and an
    // array otherwise. So parts is an array holding the single object {"part": "x"}.
    const nlohmann::json fields = {{"parts", {{{"part", "x"}}}}, {"main", nested}};
    AssetFileReader reader(ctx);
    // False means that something failed, not that nothing was read: the assembly keeps what could
    // be filled, as the check of main shows.
    EXPECT_FALSE(reader.Read(*assembly, fields));
    // An element of a list is not a field of the asset itself, unlike partner in the test above,
    // which takes the same form.
    EXPECT_TRUE(Logged(LogType::Error, "field 'parts[0]': {\"part\":\"x\"} can fill only a field of the asset itself"));
    EXPECT_TRUE(Logged(LogType::Error, "nest deeper than 64 levels"));
    ASSERT_NE(assembly->main.Get(), nullptr) << "the levels above the bound are kept";
}

TEST_F(AssetFileReaderTest, ASceneComponentMayHoldAnAssetInline)
{
    Scene& scene = *runtime().CreateScene("Workshop");
    // The part is given by its fields alone, so its type comes from the field's declaration in
    // Fitter.
    const nlohmann::json fitter = {{"type", "Tests.Fitter"}, {"fields", {{"part", {{"weight", 6}}}}}};
    SceneLoader::Build(scene, {{"objects", {{{"name", "Bench"}, {"components", {fitter}}}}}}, "Workshop");
    ASSERT_EQ(scene.GetRootObjects().size(), 1u);
    auto* component = scene.GetRootObjects()[0]->GetComponent<Fitter>();
    ASSERT_NE(component, nullptr);
    ASSERT_NE(component->part.Get(), nullptr);
    EXPECT_FLOAT_EQ(component->part->weight, 6.0f);
}

// Ids name inline assets of the same file from any depth and in any order; every asset has
// its references before the first enable hook runs.
TEST_F(AssetFileReaderTest, FileLocalIdsResolveInAnyOrderBeforeAnyEnableHook)
{
    auto* assembly = DataAsset::Create<Assembly>();
    Reflection::JsonReadContext ctx;
    ctx.where = "Test";
    // Object keys are read in sorted order, so main asks for wheel before any part exists. The
    // anchor points forward to the wheel, and the unnamed part in the wheel's next points back to
    // the anchor, so no reading order could resolve every id at once.
    const nlohmann::json fields = {
        {"main", {{"ref", "wheel"}}},
        {"parts",
         {{{"type", "Tests.Part"}, {"id", "anchor"}, {"fields", {{"partner", {{"ref", "wheel"}}}}}},
          {{"type", "Tests.Part"}, {"id", "wheel"}, {"fields", {{"next", {{"type", "Tests.Part"}, {"fields", {{"partner", {{"ref", "anchor"}}}}}}}}}}}}};
    AssetFileReader reader(ctx);
    EXPECT_TRUE(reader.Read(*assembly, fields));
    ASSERT_EQ(assembly->parts.size(), 2u);
    Part* anchor = assembly->parts[0].Get();
    Part* wheel = assembly->parts[1].Get();
    ASSERT_TRUE(anchor && wheel && wheel->next);
    EXPECT_EQ(assembly->main.Get(), wheel);
    EXPECT_EQ(anchor->partner.Get(), wheel);
    EXPECT_EQ(wheel->next->partner.Get(), anchor) << "a reference two levels down";
    EXPECT_EQ(anchor->enables, 1);
}

TEST_F(AssetFileReaderTest, UnknownAndRepeatedIdsAreErrorsNamingThePlace)
{
    auto* assembly = DataAsset::Create<Assembly>();
    Reflection::JsonReadContext ctx;
    ctx.where = "Test";
    // One reference has no target and two parts share an id; the error for the shared id names the
    // second part, not the first.
    const nlohmann::json fields = {
        {"main", {{"ref", "nowhere"}}},
        {"parts", {{{"type", "Tests.Part"}, {"id", "twin"}}, {{"type", "Tests.Part"}, {"id", "twin"}}}}};
    AssetFileReader reader(ctx);
    EXPECT_FALSE(reader.Read(*assembly, fields));
    EXPECT_EQ(assembly->main.Get(), nullptr);
    EXPECT_TRUE(Logged(LogType::Error, "field 'main': no object of this file has the id \"nowhere\""));
    EXPECT_TRUE(Logged(LogType::Error, "field 'parts[1]': the id 'twin' is given twice in this file"));
}

} // namespace AssetFileReaderTests

// The names must match those written in the JSON. HeavyPart registers no fields, yet its weight
// and partner can be read because it inherits them from Part.
RTTR_REGISTRATION
{
    using Engine::Reflection::Class;
    using namespace AssetFileReaderTests;
    Class<Part>("Tests.Part")
        .Field("weight", &Part::weight)
        .Field("next", &Part::next)
        .Field("partner", &Part::partner);
    Class<HeavyPart>("Tests.HeavyPart");
    Class<Stranger>("Tests.Stranger");
    Class<Fitter>("Tests.Fitter").Field("part", &Fitter::part);
    Class<Assembly>("Tests.Assembly")
        .Field("parts", &Assembly::parts)
        .Field("main", &Assembly::main)
        .Field("any", &Assembly::any);
}
