#pragma once

#include "foundation/serialization/custom_serializer.h"

#include <gtest/gtest.h>

namespace GameTests {

// Through the stored form: the serializer's Base64 text, read back as the same type.
template <class T>
T RoundTrip(const T& value)
{
    const auto text = Qor::CustomSerializer::SerializeToString(value);
    EXPECT_TRUE(text.has_value());
    return Qor::CustomSerializer::DeserializeFromString<T>(text.value_or(std::string()));
}

} // namespace GameTests
