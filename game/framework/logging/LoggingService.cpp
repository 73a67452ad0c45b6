/*
 * Builds console lines that show the sender's short type name in a colour, then the message, and
 * passes them to the engine log at three levels. Both loggers take the same path: Line settles the
 * sender's type, GetHexColor picks a colour from its namespace, and Format joins the text.
 * DebugLogger reuses the service's Format and colour tests and adds one test of its own.
 */
#include "game/framework/logging/LoggingService.h"

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

namespace Quorvane::Stable::Logging {
namespace {

bool Contains(std::string_view text, std::string_view word) {
    return text.find(word) != std::string_view::npos;
}

// C++ writes namespaces with "::"; the colour tests look for words, so the separator does not matter.
std::string NamespaceOf(const std::type_info& type) {
    return engine::TypeNamespace(type);
}

}  // namespace

std::string LoggingService::GetHexColor(std::string_view senderNamespace) {
    // The first match wins and case counts: a namespace holding both "Infrastructure" and
    // "Gameplay" gets #e38d46, and one holding only "gameplay" falls through to the default.
    if (Contains(senderNamespace, "Infrastructure"))
        return InfrastructureColor;
    if (Contains(senderNamespace, "Meta"))
        return MetaColor;
    if (Contains(senderNamespace, "Gameplay"))
        return GameplayColor;
    return DefaultColor;
}

std::string LoggingService::Format(std::string_view message, const std::type_info& sender,
                                   std::string_view color) {
    return "<b><i><color=" + std::string(color) + ">" + engine::ShortTypeName(sender) +
           ": </color></i></b> " + std::string(message);
}

std::string LoggingService::Line(std::string_view message, Sender sender) const {
    // A default Sender has no type, so the service names itself. Its namespace,
    // Quorvane::Stable::Logging, holds none of the three words, so such a line gets #e3e3e3.
    const std::type_info& type = sender.type ? *sender.type : typeid(*this);
    return Format(message, type, GetHexColor(NamespaceOf(type)));
}

void LoggingService::LogMessage(std::string_view message, Sender sender) {
    engine::Log::Info(Line(message, sender));
}
void LoggingService::LogWarning(std::string_view message, Sender sender) {
    engine::Log::Warning(Line(message, sender));
}
void LoggingService::LogError(std::string_view message, Sender sender) {
    engine::Log::Error(Line(message, sender));
}

std::string DebugLogger::GetHexColor(std::string_view senderNamespace) {
    // The service's three tests, then one more for the pursuers' states.
    const std::string color = LoggingService::GetHexColor(senderNamespace);
    // This compares text, not pointers. It relies on both classes having the same DefaultColor: if
    // they differed, an unmatched namespace would return here and the "EnemyStates" test would
    // never run.
    if (color != DefaultColor)
        return color;
    return Contains(senderNamespace, "EnemyStates") ? InfrastructureColor : DefaultColor;
}

std::string DebugLogger::Line(std::string_view message, Sender sender) {
    const std::type_info& type = sender.type ? *sender.type : typeid(DebugLogger);
    return LoggingService::Format(message, type, GetHexColor(NamespaceOf(type)));
}

void DebugLogger::Log(std::string_view message, Sender sender) {
    engine::Log::Info(Line(message, sender));
}
void DebugLogger::LogWarning(std::string_view message, Sender sender) {
    engine::Log::Warning(Line(message, sender));
}
void DebugLogger::LogError(std::string_view message, Sender sender) {
    engine::Log::Error(Line(message, sender));
}

}  // namespace Quorvane::Stable::Logging
