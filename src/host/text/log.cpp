/*
 * Builds an entry from a message and its context and hands it to one process-wide sink, or to the
 * standard error stream when none is set.
 */
#include "host/text/log.h"

#include <fmt/format.h>

#include <atomic>
#include <cstdio>
#include <mutex>

#include "host/objects/enums.h"

namespace host {
namespace {

// Outside the world's per-run state, which only the main thread may touch. A new world switches it on.
std::atomic<bool> isEnabled = true;
std::mutex sinkMutex;

// Made on first use, so code that logs during static initialization finds it ready. Hold
// `sinkMutex` while touching it.
std::function<void(const LogEntry&)>& Sink() {
    static std::function<void(const LogEntry&)> sink;
    return sink;
}

}  // namespace

void Log::Info(std::string_view message, const Entity* context) { Write(LogLevel::Info, message, context); }

void Log::Warning(std::string_view message, const Entity* context) { Write(LogLevel::Warning, message, context); }

void Log::Error(std::string_view message, const Entity* context) { Write(LogLevel::Error, message, context); }

void Log::Write(LogLevel level, std::string_view message, const Entity* context) {
    if (!isEnabled) return;
    const LogEntry entry{level, std::string(message), context ? context->ToString() : ""};
    // Held while the sink runs, so entries from here reach it one at a time, and a sink must not
    // log or set a sink itself.
    const std::scoped_lock lock(sinkMutex);
    Sink() ? Sink()(entry) : Print(entry);
}

void Log::SetEnabled(bool enabled) { isEnabled = enabled; }

bool Log::IsEnabled() { return isEnabled; }

void Log::SetSink(std::function<void(const LogEntry&)> sink) {
    const std::scoped_lock lock(sinkMutex);
    Sink() = std::move(sink);
}

void Log::Print(const LogEntry& entry) {
    const std::string context = entry.context.empty() ? "" : fmt::format(" [{}]", entry.context);
    std::fputs(fmt::format("{}{}: {}\n", EnumName(entry.level), context, entry.message).c_str(), stderr);
}

}  // namespace host
