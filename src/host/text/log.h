#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "host/objects/entity.h"

namespace host {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string message;
    std::string context;  ///< The entity that it is about, as text; may be empty.
};

/// The run's log, on the standard error stream. Any thread may write to it, without a context.
class Log {
public:
    static void Info(std::string_view message, const Entity* context = nullptr);
    static void Warning(std::string_view message, const Entity* context = nullptr);
    static void Error(std::string_view message, const Entity* context = nullptr);
    static void Write(LogLevel level, std::string_view message, const Entity* context = nullptr);

    /// Off silences the log for the rest of the run.
    static void SetEnabled(bool enabled);
    static bool IsEnabled();
    /// Takes the entries in place of the standard error stream.
    static void SetSink(std::function<void(const LogEntry&)> sink);
    /// Writes one entry as the default sink does.
    static void Print(const LogEntry& entry);
};

}  // namespace host
