/*
 * Checks that the serializable vectors convert to and from the engine's vectors and each other, z
 * being dropped or filled with zero, and that values survive CustomSerializer's string form.
 */
#include "foundation/serialization/custom_serializer.h"
#include "foundation/serialization/serialized_values.h"

#include <gtest/gtest.h>

namespace {

using namespace Qor;

TEST(SerializedValues, VectorsConvertBetweenTwoAndThreeComponents)
{
    // Copy-initialization compiles only with non-explicit conversions, so these declarations also
    // require the conversions to be implicit.
    const SerializedVector2 fromThree = Engine::Vector3(1, 2, 3);
    EXPECT_EQ(fromThree.x, 1.0f);
    EXPECT_EQ(fromThree.y, 2.0f);
    const Engine::Vector3 toThree = SerializedVector2(4, 5);
    EXPECT_EQ(toThree.z, 0.0f);
    const SerializedVector3 widened = SerializedVector2(6, 7);
    EXPECT_EQ(widened.y, 7.0f);
    EXPECT_EQ(widened.z, 0.0f);
    const SerializedVector2 narrowed = SerializedVector3(8, 9, 10);
    EXPECT_EQ(narrowed.y, 9.0f);
    const Engine::Vector2 flat = SerializedVector3(1, 2, 3);
    EXPECT_EQ(flat.y, 2.0f);
    const SerializedVector3 raised = Engine::Vector2(1, 2);
    EXPECT_EQ(raised.z, 0.0f);
}

TEST(SerializedValues, QuaternionAndVectorsRoundTrip)
{
    const SerializedQuaternion rotation = Engine::Quaternion(0.1f, 0.2f, 0.3f, 0.9f);
    // The floats are compared for exact equality below, so the string has to carry 0.1f and 0.9f
    // without rounding them to a neighbouring value.
    const auto copy = CustomSerializer::DeserializeFromString<SerializedQuaternion>(
        CustomSerializer::SerializeToString(rotation).value());
    EXPECT_EQ(copy.x, 0.1f);
    EXPECT_EQ(copy.w, 0.9f);
    const auto vector = CustomSerializer::DeserializeFromString<SerializedVector3>(
        CustomSerializer::SerializeToString(SerializedVector3(1, -2, 3)).value());
    EXPECT_EQ(vector.y, -2.0f);
}

} // namespace
