#pragma once
// Marks a request as a background one, which the request indicator does not show. The UI installs
// the marker; before that nothing is marked.
#include <functional>
#include <string>

using BackgroundRequestMarker = std::function<void(const std::string& name)>;

void InstallBackgroundRequestMarker(BackgroundRequestMarker marker);
void MarkBackgroundRequest(const std::string& name);
