#pragma once
// The base of every authored record. An asset is named after its file and is read-only once
// loaded; two references mean the same asset only when they point to the same object, so assets
// are neither copied nor moved.
#include <string>

namespace engine {

class DataAsset {
public:
    virtual ~DataAsset() = default;
    DataAsset(const DataAsset&) = delete;
    DataAsset& operator=(const DataAsset&) = delete;

    const std::string& Name() const { return _name; }

protected:
    DataAsset() = default;

private:
    friend class AssetLibrary;
    std::string _name;
};

}  // namespace engine
