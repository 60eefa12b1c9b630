/*
 * Bundles a function name with its JSON argument so that a call can travel as std::any;
 * CloudScriptCaller casts it back, reads both through the getters and sends no argument for a null
 * parameter.
 */
#pragma once
// One named cloud-script call: the function and its argument (null allowed).
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

class ApiMessage {
public:
    ApiMessage(std::string functionName, nlohmann::ordered_json parameter)
        : functionName_(std::move(functionName)), parameter_(std::move(parameter)) {}

    const std::string& get_FunctionName() const { return functionName_; }
    void set_FunctionName(std::string name) { functionName_ = std::move(name); }
    const nlohmann::ordered_json& get_Parameter() const { return parameter_; }
    void set_Parameter(nlohmann::ordered_json parameter) { parameter_ = std::move(parameter); }

private:
    std::string functionName_;
    nlohmann::ordered_json parameter_;
};
