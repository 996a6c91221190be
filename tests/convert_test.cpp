// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT

// Text-to-number conversion: the values a duration box's text gives, the
// refusals naming what is wrong and where, and the fuzzer's reference reading.

#include "core/convert.h"
#include "core/runtime_error.h"
#include "fuzz/reference_conversion.h"
#include "printers.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace ostavrin::runtime {

namespace {

// Two tables drive parameterised tests of textToInt32: one pairs texts with the integer each must
// give, the other pairs texts with the error each must raise. The suites turn every row into a
// test of its own, so a failure points at a single text. The last test walks the same tables again
// through reference::convert, the reading the fuzzer compares against. A row added to either table
// is therefore checked against both conversions.
struct Conversion {
    std::string text;
    std::int32_t value;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Conversion; the quotes make surrounding blanks visible in a failure.
void PrintTo(const Conversion& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class Converts : public ::testing::TestWithParam<Conversion> {};

TEST_P(Converts, AsTheDurationRulesSay) {
    EXPECT_EQ(textToInt32(GetParam().text), GetParam().value);
}

const std::vector<Conversion>& conversionTable() {
    static const std::vector<Conversion> table{// Plain, signed, blanks around.
                                               {"3000", 3000},
                                               {"0", 0},
                                               {"-0", 0},
                                               {"+7", 7},
                                               {"-15", -15},
                                               {"  42\t", 42},
                                               {"\t 1", 1},
                                               {"000123", 123},
                                               {std::string(200, '0') + "9", 9},
                                               // Fractions round to the nearest, ties to even.
                                               {"2.5", 2},
                                               {"3.5", 4},
                                               {"-2.5", -2},
                                               {"2.50001", 3},
                                               {"2.4999999", 2},
                                               {"0.5", 0},
                                               {"1.5", 2},
                                               {".5", 0},
                                               {".6", 1},
                                               {"5.", 5},
                                               {"-0.5", 0},
                                               {"7.000", 7},
                                               // The 32-bit range at its ends, also after rounding.
                                               {"2147483647", 2147483647},
                                               {"-2147483648", -2147483647 - 1},
                                               {"2147483646.5", 2147483646},
                                               {"-2147483648.4", -2147483647 - 1},
                                               {"-2147483648.5", -2147483647 - 1}};
    return table;
}

INSTANTIATE_TEST_SUITE_P(TextToInt32, Converts, ::testing::ValuesIn(conversionTable()));

struct Refusal {
    std::string text;
    ErrorKind kind;
    // The byte offset of the first character not taken; nothing when the
    // text stops short.
    std::optional<std::size_t> refusedAt;
    // The reference tells only which of two failures it met, without a position, so its verdict
    // has a column of its own.
    reference::Failure referenceReading;
};

void PrintTo(const Refusal& r, std::ostream* os) {
    *os << '"' << r.text << '"';
}

class Refuses : public ::testing::TestWithParam<Refusal> {};

// A conversion that returns is itself a failure, reported with the number it gave. The error must
// carry the whole text unchanged, blanks and embedded NUL included.
TEST_P(Refuses, NamingWhatAndWhere) {
    const Refusal& r = GetParam();
    try {
        const std::int32_t got = textToInt32(r.text);
        ADD_FAILURE() << "converted to " << got;
    } catch (const RuntimeError& error) {
        EXPECT_EQ(error.kind(), r.kind);
        EXPECT_EQ(error.value(), r.text);
        EXPECT_EQ(error.refusedAt(), r.refusedAt);
    }
}

constexpr auto Overflow = ErrorKind::Overflow;
// The program's kind, not the enumerator of the same name in reference::Failure; that one is
// called NoNumber here.
constexpr auto NotANumber = ErrorKind::TypeMismatch;
constexpr auto OutOfRange = reference::Failure::OutOfRange;
constexpr auto NoNumber = reference::Failure::NotANumber;

// Offsets count bytes from the start of the untrimmed text: in " - 5" the blank is 0, the minus 1,
// and the refused second blank 2. A multi-byte character is reported at its first byte, so "250"
// followed by a no-break space gives 3. An empty optional differs from offset 0, which names the
// first character. In the last row the literal is split so that the 2 is not read as part of the
// octal escape, and the length 3 keeps the text from ending at the NUL.
const std::vector<Refusal>& refusalTable() {
    static const std::vector<Refusal> table{
        // Past the 32-bit range, also after rounding.
        {"2147483647.5", Overflow, {}, OutOfRange},
        {"2147483648", Overflow, {}, OutOfRange},
        {"-2147483649", Overflow, {}, OutOfRange},
        {"-2147483648.6", Overflow, {}, OutOfRange},
        {"99999999999999999999999999", Overflow, {}, OutOfRange},
        // Stopping short: no digits at all.
        {"", NotANumber, {}, NoNumber},
        {"   ", NotANumber, {}, NoNumber},
        {"+", NotANumber, {}, NoNumber},
        {".", NotANumber, {}, NoNumber},
        {"-.", NotANumber, {}, NoNumber},
        // A character that cannot come where it stands.
        {"abc", NotANumber, 0, NoNumber},
        {"12a", NotANumber, 2, NoNumber},
        {"1e3", NotANumber, 1, NoNumber},
        {"0x10", NotANumber, 1, NoNumber},
        {"1,000", NotANumber, 1, NoNumber},
        {"1 000", NotANumber, 1, NoNumber},
        {"- 5", NotANumber, 1, NoNumber},
        {" - 5", NotANumber, 2, NoNumber},
        {"+-5", NotANumber, 1, NoNumber},
        {"1.2.3", NotANumber, 3, NoNumber},
        {"\u0663", NotANumber, 0, NoNumber},
        {"\uFF11\uFF12", NotANumber, 0, NoNumber},
        {"7\uFF11\uFF12", NotANumber, 1, NoNumber},
        {"250\u00A0", NotANumber, 3, NoNumber},
        {"12\n", NotANumber, 2, NoNumber},
        {std::string("1\0"
                     "2",
                     3),
         NotANumber, 1, NoNumber}};
    return table;
}

INSTANTIATE_TEST_SUITE_P(TextToInt32, Refuses, ::testing::ValuesIn(refusalTable()));

// The fuzzer's reference must itself read the rules as the tables do.
TEST(ReferenceConversion, AgreesWithTheTables) {
    // Comparing whole variants means a failure never equals a number, so the wrong alternative is
    // caught as well as a wrong value.
    for (const Conversion& c : conversionTable())
        EXPECT_EQ(reference::convert(c.text), reference::Result(c.value)) << '"' << c.text << '"';
    for (const Refusal& r : refusalTable())
        EXPECT_EQ(reference::convert(r.text), reference::Result(r.referenceReading))
            << '"' << r.text << '"';
}

} // namespace
} // namespace ostavrin::runtime
