#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

namespace engine::data {

// A template object read from a file: one object description (with its children) that is copied
// into the world by Instantiate.
class Template {
public:
    Template(std::string path, std::string file, nlohmann::json root)
        : _path(std::move(path)), _file(std::move(file)), _root(std::move(root)) {}

    const std::string& Path() const { return _path; }
    const std::string& File() const { return _file; }
    const nlohmann::json& Root() const { return _root; }

private:
    std::string _path;
    std::string _file;
    nlohmann::json _root;
};

using TemplateRef = std::shared_ptr<const Template>;

}  // namespace engine::data
