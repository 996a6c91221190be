// Text-to-number conversion and event delivery.

#include "fuzz/reference_conversion.h"
#include "runtime/convert.h"
#include "runtime/event_delivery.h"
#include "runtime/runtime_error.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace ostavrin::runtime {

// Checks textToInt32 against one table of texts, then checks the order in which EventDelivery runs
// handlers. The table serves two tests: one expects a value or a thrown RuntimeError, the other
// holds reference::convert to the same rows, so a changed row changes what both must do. The
// delivery tests have handlers append to a local trace and compare its whole order at the end, so
// a missing, extra or misplaced step fails.
void PrintTo(ErrorKind kind, std::ostream* os) {
    *os << errorKindText(kind);
}

namespace {

struct Conversion {
    std::string text;
    std::optional<std::int32_t> value; // nothing: the conversion fails
    // Read only when value is empty, so a row that expects a number leaves it alone and a row such
    // as "abc" needs to name no error.
    ErrorKind error = ErrorKind::TypeMismatch;
};

void PrintTo(const Conversion& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class Converts : public ::testing::TestWithParam<Conversion> {};

TEST_P(Converts, AsTheDurationRulesSay) {
    const Conversion& c = GetParam();
    if (c.value) {
        EXPECT_EQ(textToInt32(c.text), *c.value);
        return;
    }
    try {
        const std::int32_t got = textToInt32(c.text);
        // Reached only if the conversion returned instead of throwing.
        ADD_FAILURE() << "converted to " << got;
    } catch (const RuntimeError& error) {
        EXPECT_EQ(error.kind(), c.error);
        // The error must carry the text exactly as given, blanks and embedded NUL included.
        EXPECT_EQ(error.value(), c.text);
    }
}

constexpr auto Overflow = ErrorKind::Overflow;

const std::vector<Conversion>& conversionTable() {
    static const std::vector<Conversion> table{
        // Plain, signed, blanks around.
        Conversion{"3000", 3000}, Conversion{"0", 0}, Conversion{"-0", 0}, Conversion{"+7", 7},
        Conversion{"-15", -15}, Conversion{"  42\t", 42}, Conversion{"\t 1", 1},
        Conversion{"000123", 123}, Conversion{std::string(200, '0') + "9", 9},
        // Fractions round to the nearest, ties to even.
        Conversion{"2.5", 2}, Conversion{"3.5", 4}, Conversion{"-2.5", -2},
        Conversion{"2.50001", 3}, Conversion{"2.4999999", 2}, Conversion{"0.5", 0},
        Conversion{"1.5", 2}, Conversion{".5", 0}, Conversion{".6", 1}, Conversion{"5.", 5},
        Conversion{"-0.5", 0}, Conversion{"7.000", 7},
        // The 32-bit range, at and past its ends, also after rounding.
        Conversion{"2147483647", 2147483647}, Conversion{"-2147483648", -2147483647 - 1},
        Conversion{"2147483646.5", 2147483646}, Conversion{"-2147483648.4", -2147483647 - 1},
        Conversion{"2147483647.5", {}, Overflow}, Conversion{"2147483648", {}, Overflow},
        Conversion{"-2147483649", {}, Overflow}, Conversion{"-2147483648.5", -2147483647 - 1},
        Conversion{"-2147483648.6", {}, Overflow},
        Conversion{"99999999999999999999999999", {}, Overflow},
        // Not numbers.
        Conversion{"", {}}, Conversion{"   ", {}}, Conversion{"abc", {}}, Conversion{"12a", {}},
        Conversion{"1e3", {}}, Conversion{"0x10", {}}, Conversion{"1,000", {}},
        Conversion{"1 000", {}}, Conversion{"- 5", {}}, Conversion{"+-5", {}}, Conversion{"+", {}},
        Conversion{".", {}}, Conversion{"-.", {}}, Conversion{"1.2.3", {}},
        Conversion{"\u0663", {}}, Conversion{"\uFF11\uFF12", {}}, Conversion{"12\n", {}},
        Conversion{std::string("1\0"
                               "2",
                               3),
                   {}}};
    return table;
}

INSTANTIATE_TEST_SUITE_P(TextToInt32, Converts, ::testing::ValuesIn(conversionTable()));

// The fuzzer's reference must itself read the rules as the table does.
TEST(ReferenceConversion, AgreesWithTheTable) {
    for (const Conversion& c : conversionTable()) {
        const reference::Result r = reference::convert(c.text);
        if (c.value) {
            EXPECT_EQ(r, reference::Result(*c.value)) << '"' << c.text << '"';
        } else {
            // The reference returns its failure rather than throwing, so the expected ErrorKind is
            // translated first: Overflow to OutOfRange, anything else to NotANumber.
            EXPECT_EQ(r, reference::Result(c.error == ErrorKind::Overflow
                                               ? reference::Failure::OutOfRange
                                               : reference::Failure::NotANumber))
                << '"' << c.text << '"';
        }
    }
}

TEST(EventDelivery, AnEventRaisedInsideAHandlerRunsAfterIt) {
    EventDelivery delivery;
    std::vector<std::string> trace;
    delivery.deliver([&] {
        trace.push_back("click begins");
        delivery.deliver([&] {
            // Still true here, although the outer handler has returned: the queued event runs
            // within the outer deliver call.
            EXPECT_TRUE(delivery.handlerRunning());
            trace.push_back("focus");
        });
        trace.push_back("click ends");
    });
    EXPECT_EQ(trace, (std::vector<std::string>{"click begins", "click ends", "focus"}));
    EXPECT_FALSE(delivery.handlerRunning());
}

TEST(EventDelivery, ARunTimeErrorEndsOnlyItsHandlerAndGoesToTheSink) {
    EventDelivery delivery;
    std::vector<std::string> trace;
    delivery.setErrorSink([&](const RuntimeError& error) {
        EXPECT_TRUE(delivery.handlerRunning());
        trace.push_back(std::string("sink: ") + error.what());
    });
    delivery.deliver([&] {
        // Queued before the throw, to show that the error neither drops events already waiting nor
        // lets them run ahead of the sink.
        delivery.deliver([&] { trace.push_back("queued event"); });
        throw RuntimeError(ErrorKind::TypeMismatch, "Text1", "Text", "x");
        trace.push_back("unreachable");
    });
    // An exception that is not a RuntimeError must not leave deliver, nor reach the sink: the
    // trace has no entry for it.
    delivery.deliver([&] { throw std::logic_error("not ours"); });
    delivery.deliver([&] { trace.push_back("later event"); });
    EXPECT_EQ(trace, (std::vector<std::string>{"sink: Type mismatch (Text1.Text)", "queued event",
                                               "later event"}));
}

} // namespace
} // namespace ostavrin::runtime
