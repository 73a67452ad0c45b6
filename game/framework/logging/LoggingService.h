#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

namespace Quorvane::Stable::Logging {

// Who writes a line: the type of any object (its dynamic type when it is polymorphic).
struct Sender {
    const std::type_info* type = nullptr;

    Sender() = default;
    template <class T>
    Sender(const T& object) : type(&typeid(object)) {}
};

class ILoggingService {
public:
    virtual ~ILoggingService() = default;
    virtual void LogMessage(std::string_view message, Sender sender = {}) = 0;
    virtual void LogWarning(std::string_view message, Sender sender = {}) = 0;
    virtual void LogError(std::string_view message, Sender sender = {}) = 0;
};

// Console lines that name their sender in a colour chosen by the sender's namespace.
class LoggingService final : public ILoggingService {
public:
    static constexpr const char* InfrastructureColor = "#e38d46";
    static constexpr const char* MetaColor = "#e346b4";
    static constexpr const char* GameplayColor = "#4697e3";
    static constexpr const char* DefaultColor = "#e3e3e3";

    void LogMessage(std::string_view message, Sender sender = {}) override;
    void LogWarning(std::string_view message, Sender sender = {}) override;
    void LogError(std::string_view message, Sender sender = {}) override;

    static std::string GetHexColor(std::string_view senderNamespace);
    // "<b><i><color=C>Class: </color></i></b> message".
    static std::string Format(std::string_view message, const std::type_info& sender, std::string_view color);

private:
    std::string Line(std::string_view message, Sender sender) const;
};

// The same lines through static calls; a sender is required.
class DebugLogger {
public:
    static constexpr const char* InfrastructureColor = "#e38d46";
    static constexpr const char* MetaColor = "#e346b4";
    static constexpr const char* GameplayColor = "#4697e3";
    static constexpr const char* DefaultColor = "#e3e3e3";

    static void Log(std::string_view message, Sender sender);
    static void LogMessage(std::string_view message, Sender sender) { Log(message, sender); }
    static void LogWarning(std::string_view message, Sender sender);
    static void LogError(std::string_view message, Sender sender);

    static std::string GetHexColor(std::string_view senderNamespace);

private:
    static std::string Line(std::string_view message, Sender sender);
};

}  // namespace Quorvane::Stable::Logging
