/*
 * Models an HTTP method as a closed set: the constructor is private, so other code can only copy
 * these constants, and equality compares their names.
 */
#pragma once
// The HTTP method of a web request; its text form is the method name.
#include <string>

class HttpMethod {
public:
    static const HttpMethod GET;
    static const HttpMethod POST;
    static const HttpMethod PUT;
    static const HttpMethod DELETE;
    static const HttpMethod PATCH;

    const std::string& ToString() const { return name_; }
    bool operator==(const HttpMethod& other) const { return name_ == other.name_; }

private:
    explicit HttpMethod(std::string name) : name_(std::move(name)) {}
    std::string name_;
};

// Defined outside the class, where HttpMethod is complete; inline lets all including files share
// one object.
inline const HttpMethod HttpMethod::GET{"GET"};
inline const HttpMethod HttpMethod::POST{"POST"};
inline const HttpMethod HttpMethod::PUT{"PUT"};
inline const HttpMethod HttpMethod::DELETE{"DELETE"};
inline const HttpMethod HttpMethod::PATCH{"PATCH"};
