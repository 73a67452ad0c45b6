/*
 * Checks the rich-text lines written by LoggingService and DebugLogger, in which the sender's type
 * name, coloured by its namespace, precedes the message. Empty structs in different namespaces act
 * as senders, because name and colour are taken from the type alone. A log capture then gives back
 * the exact text and level.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/framework/logging/LoggingService.h"
#include "support/LogCapture.h"

namespace Quorvane::Infrastructure::Gameplay {
struct Both {};
}  // namespace Quorvane::Infrastructure::Gameplay
namespace Quorvane::Meta::Gameplay {
struct MetaFirst {};
}  // namespace Quorvane::Meta::Gameplay
namespace Quorvane::Gameplay::Enemies::EnemyStates {
struct Chase {};
}  // namespace Quorvane::Gameplay::Enemies::EnemyStates
namespace Quorvane::AI::EnemyStates {
struct Patrol {};
}  // namespace Quorvane::AI::EnemyStates
struct NoNamespace {};

namespace {

using Quorvane::Stable::Logging::DebugLogger;
using Quorvane::Stable::Logging::LoggingService;

TEST(LoggingService, ColourByNamespace) {
    struct Case {
        const char* ns;
        const char* service;
        const char* debug;
    };
    // The rows with two known parts fix the precedence: Infrastructure and Meta both win over
    // Gameplay. Matching is case-sensitive, so "infrastructure" falls back to #e3e3e3. The two
    // loggers differ only for AI::EnemyStates, which DebugLogger alone colours.
    const Case cases[] = {
        {"Quorvane::Infrastructure::States", "#e38d46", "#e38d46"},
        {"Quorvane::Meta", "#e346b4", "#e346b4"},
        {"Quorvane::Gameplay", "#4697e3", "#4697e3"},
        {"Quorvane::Infrastructure::Gameplay", "#e38d46", "#e38d46"},
        {"Quorvane::Meta::Gameplay", "#e346b4", "#e346b4"},
        {"Quorvane::AI::EnemyStates", "#e3e3e3", "#e38d46"},
        {"Quorvane::infrastructure", "#e3e3e3", "#e3e3e3"},
        {"", "#e3e3e3", "#e3e3e3"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.ns);
        EXPECT_EQ(LoggingService::GetHexColor(test.ns), test.service);
        EXPECT_EQ(DebugLogger::GetHexColor(test.ns), test.debug);
    }
}

TEST(LoggingService, ExactLinesAtEachLevel) {
    test_support::LogCapture log;
    LoggingService service;
    // Without a sender the line carries the service's own name in the fallback colour.
    service.LogMessage("hello");
    service.LogWarning("careful", Quorvane::Infrastructure::Gameplay::Both{});
    service.LogError("broken", Quorvane::Meta::Gameplay::MetaFirst{});
    // Chase lies in both Gameplay and EnemyStates; the expected #4697e3 shows that Gameplay wins
    // in DebugLogger too.
    DebugLogger::Log("seen", Quorvane::Gameplay::Enemies::EnemyStates::Chase{});
    DebugLogger::LogWarning("alone", NoNamespace{});

    // Asserted first, because the lines below index up to 4.
    ASSERT_EQ(log.Lines().size(), 5u);
    EXPECT_EQ(log.Lines()[0].text, "<b><i><color=#e3e3e3>LoggingService: </color></i></b> hello");
    EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Info);
    EXPECT_EQ(log.Lines()[1].text, "<b><i><color=#e38d46>Both: </color></i></b> careful");
    EXPECT_EQ(log.Lines()[1].level, engine::LogLevel::Warning);
    EXPECT_EQ(log.Lines()[2].text, "<b><i><color=#e346b4>MetaFirst: </color></i></b> broken");
    EXPECT_EQ(log.Lines()[2].level, engine::LogLevel::Error);
    EXPECT_EQ(log.Lines()[3].text, "<b><i><color=#4697e3>Chase: </color></i></b> seen");
    EXPECT_EQ(log.Lines()[4].text, "<b><i><color=#e3e3e3>NoNamespace: </color></i></b> alone");
}

}  // namespace
