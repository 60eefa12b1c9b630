#pragma once

// A text a backend service hands on to the web-request layer.

#include <string>
#include <utility>

class TextPayload {
public:
    TextPayload() = default;
    explicit TextPayload(std::string text) : text_(std::move(text)) {}

    const std::string& GetText() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }

private:
    std::string text_;
};
