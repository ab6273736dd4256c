/*
 * Holds the loaded assets and finds them by name, folder and kind. Kinds, folders and subtypes are
 * registered first, since Load walks the registered folders and picks a factory for each file from
 * them. Loading reads the files into its own staging area, binds their references and then
 * commits; AddErased puts in a single asset made in code. Both routes update the same tables: the
 * owning list, the name index, the sources for each kind and the folder lists. Kinds are referred
 * to by their index in `_kinds`, so they are appended and never reordered.
 */
#include "engine/assets/AssetLibrary.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>
#include <system_error>

#include "engine/assets/AssetFile.h"
#include "engine/files/PathProblem.h"
#include "engine/assets/ReadContext.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    quoted += text;
    quoted += '"';
    return quoted;
}

// Names in the order a reader expects: runs of digits compare by their value, so "Level10" comes
// after "Level9" and not after "Level1"; everything else compares byte by byte.
bool NaturallyBefore(const std::string& a, const std::string& b) {
    // For "Level9" and "Level10" the letters match, then the digit runs have lengths 1 and 2, so
    // "Level9" comes first.
    std::size_t i = 0, j = 0;
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    while (i < a.size() && j < b.size()) {
        if (digit(a[i]) && digit(b[j])) {
            std::size_t ei = i, ej = j;
            while (ei < a.size() && a[ei] == '0') ++ei;  // leading zeros do not change the value
            while (ej < b.size() && b[ej] == '0') ++ej;
            std::size_t ni = ei, nj = ej;
            while (ni < a.size() && digit(a[ni])) ++ni;
            while (nj < b.size() && digit(b[nj])) ++nj;
            // Without leading zeros the longer run is the larger number, and runs of equal length
            // compare as text just as they do by value. Nothing is converted to an integer, so a
            // long run cannot overflow.
            if (ni - ei != nj - ej) return ni - ei < nj - ej;
            if (int c = a.compare(ei, ni - ei, b, ej, nj - ej); c != 0) return c < 0;
            if (ni - i != nj - j) return ni - i < nj - j;  // same value: fewer zeros first, to stay a strict order
            i = ni, j = nj;
            continue;
        }
        if (a[i] != b[j]) return a[i] < b[j];
        ++i, ++j;
    }
    // One name is used up here, so the shorter one goes first: "Level" before "Level2". Equal
    // names give 0 < 0, which is false, as std::sort requires.
    return a.size() - i < b.size() - j;
}

// The *.json files of one folder, sorted by name (numbers by value) so that load order does not
// depend on the file system. A folder that does not exist has none.
std::vector<fs::path> JsonFilesOf(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code error;
    const fs::file_status status = fs::status(folder, error);
    // Tested before `error`, because a folder that is absent can set the error code as well.
    if (status.type() == fs::file_type::not_found) return files;
    if (error) throw AssetError::At(folder.generic_string(), {}, "cannot read the folder: " + error.message());
    if (!fs::is_directory(status)) throw AssetError::At(folder.generic_string(), {}, "is not a folder");
    fs::directory_iterator it(folder, error);
    // A failed step ends the loop, and the check after it throws, so a partial list is never
    // returned as if it were complete.
    for (; !error && it != fs::directory_iterator(); it.increment(error)) {
        const fs::path& path = it->path();
        // The comparison is exact, so a file ending in ".JSON" is passed over.
        if (path.extension() != ".json") continue;
        // Skipping it would leave the asset "missing", and a FIFO would block the read for good.
        if (std::string what = NotAFile(path); !what.empty())
            throw AssetError::At(path.generic_string(), {}, "cannot be read: it is " + what + ", not a file");
        files.push_back(path);
    }
    if (error) throw AssetError::At(folder.generic_string(), {}, "cannot read the folder: " + error.message());
    std::sort(files.begin(), files.end(), [](const fs::path& a, const fs::path& b) {
        return NaturallyBefore(a.filename().string(), b.filename().string());
    });
    return files;
}

const char* Describe(const nlohmann::json& node) {
    if (node.is_array()) return "an array";
    if (node.is_string()) return "a string";
    if (node.is_number()) return "a number";
    if (node.is_boolean()) return "a boolean";
    if (node.is_null()) return "null";
    return "an object";
}

}  // namespace

AssetLibrary::AssetLibrary() = default;
AssetLibrary::~AssetLibrary() = default;
AssetLibrary::AssetLibrary(AssetLibrary&&) noexcept = default;
AssetLibrary& AssetLibrary::operator=(AssetLibrary&&) noexcept = default;

// Gives the index of a known type, or appends a new kind. For a known type the first registration
// stands and the other arguments are ignored. The address of `name` is kept, so that string must
// outlive the library. `make` may be null for a kind that cannot be made itself; MakerOf checks
// for it.
std::size_t AssetLibrary::KindIndex(std::type_index type, const std::string& name, Factory make, Binder isA) {
    for (std::size_t i = 0; i < _kinds.size(); ++i)
        if (_kinds[i].type == type) return i;
    _kinds.push_back(Kind{type, &name, make, isA, {}});
    return _kinds.size() - 1;
}

// Registering a folder again with the same kind changes nothing, and the new list is discarded.
// Several folders may share a kind, and their assets then share one set of unique names.
void AssetLibrary::RegisterFolder(std::string folder, std::size_t kind, std::unique_ptr<ListBase> list) {
    if (folder.empty()) throw std::invalid_argument("an asset folder needs a name");
    for (const FolderEntry& entry : _folders) {
        if (entry.name != folder) continue;
        if (entry.kind == kind) return;
        throw std::invalid_argument("asset folder " + Quoted(folder) + " already holds " + *_kinds[entry.kind].name +
                                    ", not " + *_kinds[kind].name);
    }
    _folders.push_back(FolderEntry{std::move(folder), kind, std::move(list)});
}

// A type name has to be unique only under its base, so two bases may each have a subtype of the
// same name. Repeating a registration with the same factory is harmless. As with kinds, the
// address of `className` is kept.
void AssetLibrary::AddSubtype(std::type_index base, std::string typeName, Factory make, const std::string& className) {
    for (const Subtype& subtype : _subtypes) {
        if (subtype.base != base || subtype.typeName != typeName) continue;
        if (subtype.make == make) return;
        throw std::invalid_argument("asset type " + Quoted(typeName) + " is already " + *subtype.className);
    }
    _subtypes.push_back(Subtype{base, std::move(typeName), make, &className});
}

bool AssetLibrary::HasFolder(std::string_view folder) const {
    for (const FolderEntry& entry : _folders)
        if (entry.name == folder) return true;
    return false;
}

// The type must be exactly the one the folder was registered with; asking for a base class of it
// throws.
const AssetLibrary::ListBase& AssetLibrary::ListOf(std::string_view folder, std::type_index type) const {
    for (const FolderEntry& entry : _folders) {
        if (entry.name != folder) continue;
        if (_kinds[entry.kind].type != type)
            throw std::invalid_argument("asset folder " + Quoted(folder) + " holds " + *_kinds[entry.kind].name +
                                        ", not " + TypeName(type));
        return *entry.list;
    }
    throw std::invalid_argument("no asset folder " + Quoted(folder) + " is registered");
}

// Returns null when nothing of that name fits. A name is unique only within its kind, so an Item
// and a Spell may both be called "Fire": asking for either kind finds one, while asking for a base
// they share throws.
const DataAsset* AssetLibrary::FindErased(std::string_view name, Binder isA, const std::string& kindName) const {
    auto it = _byName.find(name);
    if (it == _byName.end()) return nullptr;
    const DataAsset* found = nullptr;
    for (const DataAsset* candidate : it->second) {
        // With a null slot the binder serves purely as a type test.
        if (!isA(nullptr, candidate)) continue;
        if (found)
            throw AssetError("asset name " + Quoted(name) + " is ambiguous for " + kindName + ": both a " +
                             TypeName(typeid(*found)) + " and a " + TypeName(typeid(*candidate)) + " use it");
        found = candidate;
    }
    return found;
}

// The checks come before the first change, so a rejected asset leaves the library untouched.
void AssetLibrary::AddErased(std::string name, std::unique_ptr<DataAsset> asset, std::size_t kind,
                             std::string_view folder) {
    if (!asset) throw std::invalid_argument("cannot add a null asset " + Quoted(name));
    if (name.empty()) throw std::invalid_argument("an asset needs a name");
    // One past the last folder stands for "no folder" and is tested again before the asset is
    // pushed to a list.
    std::size_t folderIndex = _folders.size();
    if (!folder.empty()) {
        for (folderIndex = 0; folderIndex < _folders.size() && _folders[folderIndex].name != folder;) ++folderIndex;
        if (folderIndex == _folders.size())
            throw std::invalid_argument("no asset folder " + Quoted(folder) + " is registered");
        // The folder decides the kind and overrides the one passed in.
        kind = _folders[folderIndex].kind;
        if (!_kinds[kind].isA(nullptr, asset.get())) {
            const auto& held = *asset;  // named, so typeid reads the object without a side effect
            throw std::invalid_argument("asset " + Quoted(name) + " is a " + TypeName(typeid(held)) +
                                        ", which folder " + Quoted(folder) + " cannot hold");
        }
    }
    Kind& owner = _kinds[kind];
    if (auto it = owner.sources.find(name); it != owner.sources.end())
        throw AssetError("cannot add " + Quoted(name) + ": another " + *owner.name + " already has that name (" +
                         it->second + ")");
    asset->_name = name;
    const DataAsset* added = asset.get();
    // Stands where a loaded asset has its file path, so a later name clash can say where the first
    // one came from.
    owner.sources.emplace(name, "added in code");
    // `name` is moved from here, so the uses of it have to come earlier.
    _byName[std::move(name)].push_back(added);
    if (folderIndex < _folders.size()) _folders[folderIndex].list->Push(added);
    // Only ownership moves; the asset stays at its address, so the pointers stored above remain
    // valid.
    _assets.push_back(std::move(asset));
}

// A load reads every file into the staging area below, then binds the references the files made
// by name, and only then moves what it read into the library: a fault at any step leaves the
// library as it was, with nothing half-bound.
class AssetLibrary::Loading {
public:
    // Sized once from the kinds known now, so no kind may be registered while a load is running.
    explicit Loading(AssetLibrary& library) : _library(library), _stagedSources(library._kinds.size()) {}

    void ReadFolder(const fs::path& root, std::size_t folder) {
        for (const fs::path& path : JsonFilesOf(root / _library._folders[folder].name)) ReadFile(path, folder);
    }

    void BindReferences() const {
        // Runs after the last file is read, so a reference may point to an asset in any folder,
        // whatever the order of reading.
        for (const detail::PendingReference& reference : _references)
            reference.bind(reference.slot, Resolve(reference));
    }

    // Takes each raw pointer before the ownership moves; the assets keep their addresses, so
    // references already bound to them stay good. Returns how many assets this load added, not the
    // library's total.
    std::size_t Commit() {
        _library._assets.reserve(_library._assets.size() + _staged.size());
        for (Staged& entry : _staged) {
            const DataAsset* asset = entry.asset.get();
            _library._kinds[entry.kind].sources.emplace(asset->Name(), std::move(entry.file));
            _library._byName[asset->Name()].push_back(asset);
            _library._folders[entry.folder].list->Push(asset);
            _library._assets.push_back(std::move(entry.asset));
        }
        return _staged.size();
    }

private:
    struct Staged {
        std::unique_ptr<DataAsset> asset;
        std::size_t folder;
        std::size_t kind;
        std::string file;
    };
    // The factory that makes a file's asset: the kind's own, or the subtype its "Type" names.
    struct Maker {
        Factory make;
        const std::string* className;
        bool typed;  // the kind has subtypes, so "Type" is one of its fields
    };

    void ReadFile(const fs::path& path, std::size_t folder) {
        const std::size_t kindIndex = _library._folders[folder].kind;
        std::string file = path.lexically_normal().generic_string();
        std::string name = path.stem().string();
        // Done before the file is opened, so a clash is reported without parsing the second file.
        CheckNameIsFree(kindIndex, name, file);

        const nlohmann::json document = detail::ReadAssetFile(path, file);
        if (!document.is_object())
            throw AssetError::At(file, {}, std::string("expected a JSON object, got ") + Describe(document));

        const Maker maker = MakerOf(_library._kinds[kindIndex], document, file);
        // References met while reading are collected in `_references`, as their targets may not
        // have been read yet.
        detail::ReadContext context{file, {}, &_references};
        AssetReader reader(context, document, *maker.className);
        // MakerOf has already used "Type" and the asset's own code does not read it, so it is
        // marked as visited before Finish runs.
        if (maker.typed) reader.MarkVisited("Type");
        std::unique_ptr<DataAsset> asset = maker.make(name, reader);
        // An asset is staged only once its reader has finished without a fault.
        reader.Finish();

        _stagedByName[name].push_back(asset.get());
        // The name is copied for the index above and moved here, while the file is copied here and
        // moved below; swapping these lines would use a moved-from string.
        _stagedSources[kindIndex].emplace(std::move(name), file);
        _staged.push_back(Staged{std::move(asset), folder, kindIndex, std::move(file)});
    }

    // Names are unique within a kind, across the library and this load.
    void CheckNameIsFree(std::size_t kindIndex, const std::string& name, const std::string& file) const {
        // Checks the library first, then this load. Loading the same files a second time therefore
        // stops at the first name already taken.
        const Kind& kind = _library._kinds[kindIndex];
        const std::string* earlier = nullptr;
        if (auto it = kind.sources.find(name); it != kind.sources.end())
            earlier = &it->second;
        else if (auto st = _stagedSources[kindIndex].find(name); st != _stagedSources[kindIndex].end())
            earlier = &st->second;
        if (earlier)
            throw AssetError::At(file, {},
                                 "another " + *kind.name + " is already named " + Quoted(name) + " (" + *earlier + ")");
    }

    // Picks the factory in three ways. A kind without subtypes uses its own, and "Type" then has
    // no special meaning. A kind with subtypes uses the one that "Type" names, or its own factory
    // when the field is absent. A kind that cannot be made itself fails in the cases where its own
    // factory would be needed.
    Maker MakerOf(const Kind& kind, const nlohmann::json& document, const std::string& file) const {
        Maker maker{kind.make, kind.name, false};
        std::string choices;
        for (const Subtype& subtype : _library._subtypes) {
            if (subtype.base != kind.type) continue;
            maker.typed = true;
            if (!choices.empty()) choices += ", ";
            choices += subtype.typeName;
        }
        if (!maker.typed) {
            if (!maker.make) throw AssetError::At(file, {}, *kind.name + " is abstract and has no registered subtypes");
            return maker;
        }
        auto type = document.find("Type");
        if (type == document.end()) {
            if (!maker.make)
                throw AssetError::At(
                    file, "Type", "missing required field: " + *kind.name + " is abstract, expected one of " + choices);
            return maker;
        }
        if (!type->is_string())
            throw AssetError::At(file, "Type", std::string("expected one of ") + choices + ", got " + Describe(*type));
        // The base must match too, since the same type name may be registered under another base.
        auto subtype = std::find_if(_library._subtypes.begin(), _library._subtypes.end(), [&](const Subtype& s) {
            return s.base == kind.type && s.typeName == type->get_ref<const std::string&>();
        });
        if (subtype == _library._subtypes.end())
            throw AssetError::At(file, "Type",
                                 "unknown type " + Quoted(type->get<std::string>()) + " of " + *kind.name +
                                     ", expected one of " + choices);
        maker.make = subtype->make;
        maker.className = subtype->className;
        return maker;
    }

    // The one asset, in the library or in this load, that the reference's name and kind pick out.
    const DataAsset* Resolve(const detail::PendingReference& reference) const {
        const DataAsset* match = nullptr;
        const DataAsset* other = nullptr;  // of that name, but not of the kind asked for
        // Searching both lets a new file refer to an asset loaded earlier, and lets a clash
        // between the two be noticed.
        const NameIndex* const indexes[] = {&_library._byName, &_stagedByName};
        for (const NameIndex* index : indexes) {
            auto it = index->find(reference.name);
            if (it == index->end()) continue;
            for (const DataAsset* candidate : it->second) {
                if (!reference.bind(nullptr, candidate)) {
                    // Remembers the first asset of the wrong kind, so the message can say what the
                    // name stands for instead of claiming that it does not exist.
                    if (!other) other = candidate;
                } else if (match) {
                    // The search goes on after a match for this reason: taking the first one would
                    // make the result depend on load order.
                    throw AssetError::At(reference.file, reference.field,
                                         Quoted(reference.name) + " is ambiguous: both a " + TypeName(typeid(*match)) +
                                             " and a " + TypeName(typeid(*candidate)) + " have that name");
                } else {
                    match = candidate;
                }
            }
        }
        if (!match && other)
            throw AssetError::At(
                reference.file, reference.field,
                Quoted(reference.name) + " is a " + TypeName(typeid(*other)) + ", not a " + *reference.kindName);
        if (!match)
            throw AssetError::At(reference.file, reference.field,
                                 "no " + *reference.kindName + " is named " + Quoted(reference.name));
        return match;
    }

    AssetLibrary& _library;
    std::vector<Staged> _staged;
    std::vector<std::unordered_map<std::string, std::string>> _stagedSources;  // per kind: name -> file
    NameIndex _stagedByName;
    // Filled through the ReadContext while files are read, and worked off by BindReferences.
    std::vector<detail::PendingReference> _references;
};

// The order of the steps matters: names can be resolved only once every folder has been staged,
// and the library is changed only in Commit. If a step throws, `load` is destroyed along with the
// staged assets it still owns.
std::size_t AssetLibrary::Load(const fs::path& root) {
    Loading load(*this);
    for (std::size_t folder = 0; folder < _folders.size(); ++folder) load.ReadFolder(root, folder);
    load.BindReferences();
    return load.Commit();
}

}  // namespace engine
