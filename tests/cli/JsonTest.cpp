#include "cli/Json.h"

#include <gtest/gtest.h>

#include <limits>

using hoop::cli::JsonWriter;

TEST(Json, EscapesTextAndReplacesBrokenUtf8)
{
    std::string out;
    hoop::cli::appendJsonString(out, "a\"b\\c\n\x01 绣花 \xFF\xC3");
    EXPECT_EQ(out, "\"a\\\"b\\\\c\\n\\u0001 绣花 \\ufffd\\ufffd\"");
}

TEST(Json, NumbersKeepEveryDigitTheyCarry)
{
    JsonWriter json;
    json.beginObject()
        .field("f", 124.245674f)
        .field("d", 59.1)
        .field("one", 1.0f)
        .field("n", std::numeric_limits<float>::quiet_NaN())
        .field("i", -3)
        .endObject();
    EXPECT_EQ(json.text(), R"({"f": 124.245674, "d": 59.1, "one": 1, "n": null, "i": -3})");
}
