/*
 * Pins the exact text the JSON layer produces and the input it accepts. The number tests call the
 * formatters directly; later ones build text through a Writer or a tree of values, so the same
 * number rules show up inside whole documents. The parsing tests mostly ask only whether a result
 * came back, and the typed reads show which kinds of value each reader accepts.
 */
#include <auralith/json_text.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace json = auralith::json;

TEST(JsonText, DoubleForms) {
    // Among these cases plain notation runs from 1e-5 to 1e15, with exponents at 1e-6 and 1e16.
    // Whole values keep ".0", which marks them as floating point. NaN and the infinities have no
    // JSON form and become null.
    const std::pair<double, const char*> cases[] = {
        {1.0, "1.0"},
        {0.0, "0.0"},
        {-0.0, "-0.0"},
        {0.5, "0.5"},
        {-2.5, "-2.5"},
        {0.0001, "0.0001"},
        {1e-5, "0.00001"},
        {1e-6, "1e-6"},
        {1e-7, "1e-7"},
        {1.5e-7, "1.5e-7"},
        {1e15, "1000000000000000.0"},
        {1e16, "1e16"},
        {1e21, "1e21"},
        {123456.789, "123456.789"},
        {static_cast<double>(0.1f), "0.10000000149011612"},
        {static_cast<double>(0.2f), "0.20000000298023224"},
        {static_cast<double>(0.6f), "0.6000000238418579"},
        {std::numeric_limits<double>::quiet_NaN(), "null"},
        {std::numeric_limits<double>::infinity(), "null"},
        {-std::numeric_limits<double>::infinity(), "null"},
    };
    // Text is compared because numbers would not do: -0.0 equals 0.0, and NaN equals nothing.
    for (const auto& [value, text] : cases) EXPECT_EQ(json::format_double(value), text) << value;
}

TEST(JsonText, FloatForms) {
    // Digits are chosen for float precision: 0.1f gives "0.1" here, but "0.10000000149011612" once
    // widened and passed to format_double.
    EXPECT_EQ(json::format_float(1.0f / 60.0f), "0.016666668");
    EXPECT_EQ(json::format_float(0.0f), "0.0");
    EXPECT_EQ(json::format_float(0.1f), "0.1");
    EXPECT_EQ(json::format_float(std::nanf("")), "null");
}

TEST(JsonText, IntegersAndStrings) {
    json::Writer w;
    // The unsigned maximum does not fit a signed 64-bit integer, so both signednesses must
    // survive. The slash and the UTF-8 letters pass through unescaped.
    w.begin_array()
        .value(std::numeric_limits<std::uint64_t>::max())
        .value(std::numeric_limits<std::int64_t>::min())
        .value("a\"b\\c/d\b\f\n\r\t\x01\x1f é ñ")
        .end_array();
    EXPECT_EQ(w.text(),
              "[18446744073709551615,-9223372036854775808,\"a\\\"b\\\\c/d\\b\\f\\n\\r\\t\\u0001\\u001f é ñ\"]");
}

TEST(JsonText, PrettyAndCompact) {
    json::Value v = json::Value::object();
    // Keys go in as b, a, c and come out sorted, also in the inner object. Empty containers stay
    // on one line.
    v["b"] = json::Value::array();
    v["a"] = json::Value::object();
    v["c"] = {{"y", 1}, {"x", json::Value::array({1.0, "s"})}};
    EXPECT_EQ(json::pretty(v),
              "{\n  \"a\": {},\n  \"b\": [],\n  \"c\": {\n    \"x\": [\n      1.0,\n      \"s\"\n    ],\n    \"y\": 1\n  }\n}");

    // This type keeps insertion order instead: seed, fps, frames.
    json::OrderedValue o = json::OrderedValue::object();
    o["seed"] = 123;
    o["fps"] = 60;
    o["frames"] = json::OrderedValue::array();
    EXPECT_EQ(json::compact(o), "{\"seed\":123,\"fps\":60,\"frames\":[]}");

    json::Writer w;
    w.begin_object().key("dt").value_f32(1.0f / 60.0f).key("events").begin_array().end_array().end_object();
    EXPECT_EQ(w.text(), "{\"dt\":0.016666668,\"events\":[]}");
}

TEST(JsonText, StrictParseAndTypedReads) {
    EXPECT_TRUE(json::parse_strict("{\"a\":1}\n\n \t\r"));
    EXPECT_FALSE(json::parse_strict("{\"a\":1}x"));
    EXPECT_FALSE(json::parse_strict("\xEF\xBB\xBF{}"));
    // 0xC3 opens a two-byte UTF-8 sequence, but 0x28 cannot continue it.
    EXPECT_FALSE(json::parse_strict("{\"a\":\"\xC3\x28\"}"));
    EXPECT_FALSE(json::parse_strict(""));

    EXPECT_EQ(json::as_u64(json::Value(7)), 7u);
    EXPECT_FALSE(json::as_u64(json::Value(true)));
    EXPECT_FALSE(json::as_u64(json::Value(7.5)));
    // The stored kind decides, not the value: 7.0 is whole but still a float.
    EXPECT_FALSE(json::as_u64(json::Value(7.0)));
    EXPECT_FALSE(json::as_u64(json::Value(-1)));
    EXPECT_FALSE(json::as_u64(json::Value("7")));
    EXPECT_EQ(json::as_string(json::Value("x")), "x");
    EXPECT_FALSE(json::as_string(json::Value(1)));
}

TEST(JsonText, DuplicateKeysRefusedOnlyWhenAsked) {
    const json::StrictOptions refuse{.refuse_duplicate_keys = true};
    // The plain reader keeps the last of two equal keys.
    EXPECT_EQ((*json::parse_strict("{\"a\":1,\"a\":2}"))["a"], 2);
    EXPECT_FALSE(json::parse_strict("{\"a\":1,\"a\":2}", refuse));
    EXPECT_FALSE(json::parse_strict("[{\"x\":{\"b\":[],\"b\":null}}]", refuse));
    // Equal keys in different objects, or a key equal to a value, are no repeat.
    EXPECT_TRUE(json::parse_strict("{\"a\":{\"a\":1},\"b\":{\"a\":\"a\"}}", refuse));
    EXPECT_TRUE(json::parse_strict("[{\"a\":1},{\"a\":2}]", refuse));
    // A repeat after an inner object has closed is still found.
    EXPECT_FALSE(json::parse_strict("{\"o\":{\"k\":1},\"p\":0,\"p\":1}", refuse));
    // Every other strict rule still holds.
    EXPECT_FALSE(json::parse_strict("{\"a\":1}x", refuse));
    EXPECT_FALSE(json::parse_strict("\xEF\xBB\xBF{}", refuse));
}
