#pragma once

#include <exception>
#include <string>

namespace Qor {

// Raised when an authoring-only operation is called while the game runs. The message is
// fixed whatever the caller passed.
class EditorOnlyException : public std::exception {
public:
    EditorOnlyException() = default;
    explicit EditorOnlyException(const std::string&) {}
    const char* what() const noexcept override { return "This should only be called in Editor mode."; }
    std::string Message() const { return what(); }
};

// Raised when an operation that needs the running game is called outside play mode.
class PlayingOnlyException : public std::exception {
public:
    PlayingOnlyException() = default;
    explicit PlayingOnlyException(const std::string&) {}
    const char* what() const noexcept override { return "This may only be called while the game is running."; }
    std::string Message() const { return what(); }
};

} // namespace Qor
