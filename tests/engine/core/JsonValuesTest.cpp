/*
 * Checks which JSON values readJsonValue accepts for each C++ type, and what it stores. A table
 * holds one JSON text per row; the first test parses each text once and reads it as all six types.
 * The second covers values built in code, and a target that a refused read must leave alone.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/JsonValues.h"

using engine::readJsonValue;

namespace {

// Turns the bool and the out-parameter of readJsonValue into one optional, so a refusal and a
// stored value compare in a single EXPECT_EQ. On refusal the out value is dropped, so whether it
// was touched does not show here.
template <class T>
std::optional<T> read(const nlohmann::json& v) {
    T out{};
    if (!readJsonValue(v, out)) return std::nullopt;
    return out;
}

// One row per JSON text: what each type makes of it (nullopt: refused).
struct Row {
    const char* json;
    std::optional<std::int32_t> int32;
    std::optional<std::int64_t> int64;
    std::optional<float> single;
    std::optional<double> dual;
    // Number rows leave this and text out, which makes them expect a refusal for both.
    std::optional<bool> flag = std::nullopt;
    std::optional<std::string> text = std::nullopt;
};

TEST(JsonValuesTest, ValuesAreReadOnlyWhereTheyFitTheType) {
    constexpr auto no = std::nullopt;
    // The way a number is written counts as well as its value: 1.0 and 1e3 are refused for
    // integers though whole. A float may lose precision but not range: 3.4028235e38 rounds to
    // FLT_MAX and 1e-50 to 0, while 3.5e38 is refused.
    const Row rows[] = {
        {"0", 0, 0, 0.0f, 0.0},
        {"-0", 0, 0, 0.0f, 0.0},
        {"2147483647", INT32_MAX, INT32_MAX, 2147483648.0f, 2147483647.0},
        {"2147483648", no, 2147483648LL, 2147483648.0f, 2147483648.0},
        {"-2147483648", INT32_MIN, INT32_MIN, -2147483648.0f, -2147483648.0},
        {"-2147483649", no, -2147483649LL, -2147483648.0f, -2147483649.0},
        {"4294967296", no, 4294967296LL, 4294967296.0f, 4294967296.0},
        {"9223372036854775807", no, INT64_MAX, 9223372036854775808.0f, 9223372036854775808.0},
        {"9223372036854775808", no, no, 9223372036854775808.0f, 9223372036854775808.0},
        {"-9223372036854775808", no, INT64_MIN, -9223372036854775808.0f, -9223372036854775808.0},
        {"18446744073709551615", no, no, 18446744073709551616.0f, 18446744073709551616.0},
        {"18446744073709551616", no, no, 18446744073709551616.0f, 18446744073709551616.0},  // past 64 bits: a float
        {"2.5", no, no, 2.5f, 2.5},
        {"1.0", no, no, 1.0f, 1.0},
        {"1e3", no, no, 1000.0f, 1000.0},
        {"3.4028234663852886e38", no, no, FLT_MAX, 3.4028234663852886e38},
        {"3.4028235e38", no, no, FLT_MAX, 3.4028235e38},
        {"3.5e38", no, no, no, 3.5e38},
        {"-1e39", no, no, no, -1e39},
        {"1e-50", no, no, 0.0f, 1e-50},
        {"1.7976931348623157e308", no, no, no, DBL_MAX},
        {"true", no, no, no, no, true},
        {"false", no, no, no, no, false},
        {"\"5\"", no, no, no, no, no, "5"},
        {"\"体力\"", no, no, no, no, no, "体力"},
        {"null", no, no, no, no},
        {"[1]", no, no, no, no},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.json);
        const auto v = nlohmann::json::parse(row.json);
        EXPECT_EQ(read<std::int32_t>(v), row.int32);
        EXPECT_EQ(read<std::int64_t>(v), row.int64);
        EXPECT_EQ(read<float>(v), row.single);
        EXPECT_EQ(read<double>(v), row.dual);
        EXPECT_EQ(read<bool>(v), row.flag);
        EXPECT_EQ(read<std::string>(v), row.text);
    }
}

TEST(JsonValuesTest, ValuesThatNoTextHoldsAreRefusedAndARefusalLeavesTheTarget) {
    // Values made in code rather than parsed can hold what JSON text cannot.
    EXPECT_EQ(read<double>(nlohmann::json(NAN)), std::nullopt);
    EXPECT_EQ(read<float>(nlohmann::json(INFINITY)), std::nullopt);

    // Starts at 7 rather than 0, so that a zero written on refusal would show too.
    std::int32_t kept = 7;
    EXPECT_FALSE(readJsonValue(nlohmann::json::parse("2147483648"), kept));
    EXPECT_EQ(kept, 7);
}

}  // namespace
