#pragma once
// Owns every data asset of the game and finds them by folder, by kind and by name.
//
//   struct ResourceType : engine::DataAsset {
//       std::string DisplayName;
//       int Order = 0;
//       const ResourceType* Next = nullptr;
//       template <class V> void Fields(V& v) {
//           v("DisplayName", DisplayName);
//           v.Optional("Order", Order);
//           v.Optional("Next", Next);
//       }
//   };
//
//   engine::AssetLibrary library;
//   library.RegisterKind<ResourceType>("Resources");
//   library.RegisterKind<DeltaTime>("Clocks");
//   library.RegisterSubtype<DeltaTime, FixedDeltaTime>("FixedDeltaTime");  // {"Type": "FixedDeltaTime"}
//   library.Load(engine::AssetsRoot());
//   const ResourceType* wood = library.Find<ResourceType>("Wood");
//
// Load reads root/<Folder>/*.json for every registered folder, one asset a file named after the
// file's stem, folder by folder in registration order and file by file in byte order of the file
// names; then it binds every reference by name. A folder that does not exist is empty. The first
// fault stops the load with an AssetError, and a failed load leaves the library as it was: no asset
// of that load is kept, so nothing is left half-bound.
//
// Names are unique within a kind (the class given to RegisterKind, whatever its subtypes). A
// reference `const U*` binds to the one asset of that name that is a U; a name that several
// kinds derived from U share is reported as ambiguous rather than guessed.
//
// Assets keep their addresses for the life of the library. Lookups allocate nothing.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/assets/AssetError.h"
#include "engine/assets/AssetReader.h"
#include "engine/assets/DataAsset.h"
#include "engine/core/StringMap.h"
#include "engine/core/TypeName.h"

namespace engine {

class AssetLibrary {
public:
    AssetLibrary();
    ~AssetLibrary();
    AssetLibrary(const AssetLibrary&) = delete;
    AssetLibrary& operator=(const AssetLibrary&) = delete;
    AssetLibrary(AssetLibrary&&) noexcept;
    AssetLibrary& operator=(AssetLibrary&&) noexcept;

    // Maps a folder to the kind T. A kind may own several folders; a folder belongs to one kind.
    template <class T>
    void RegisterKind(std::string folder) {
        static_assert(std::is_base_of_v<DataAsset, T>, "an asset kind derives from engine::DataAsset");
        RegisterFolder(std::move(folder), KindOf<T>(), std::make_unique<TypedList<T>>());
    }

    // Lets the files of Base's folders be Derived, chosen by their "Type" field. Without a "Type"
    // a file is a plain Base, unless Base is abstract. "Type" is reserved only in kinds that have
    // subtypes. A subtype with fields of its own declares them in its own Fields, after calling
    // Base::Fields(v).
    template <class Base, class Derived>
    void RegisterSubtype(std::string typeName) {
        static_assert(std::is_base_of_v<Base, Derived> && std::is_base_of_v<DataAsset, Base>,
                      "a subtype derives from its asset kind");
        static_assert(!std::is_abstract_v<Derived>, "a subtype is a concrete class");
        AddSubtype(typeid(Base), std::move(typeName), &Make<Derived>, TypeName<Derived>());
    }

    // Loads every registered folder under root; returns the number of assets it added.
    std::size_t Load(const std::filesystem::path& root);

    // The assets of one folder: loaded ones in file-name order (numbers by value: Level9 before Level10), added ones in
    // the order added. T is the kind the folder was registered with.
    template <class T>
    const std::vector<const T*>& Folder(std::string_view folder) const {
        return static_cast<const TypedList<T>&>(ListOf(folder, typeid(T))).items;
    }

    // Whether a folder of that name is registered.
    bool HasFolder(std::string_view folder) const;

    // Every asset that is a T, in the order they joined the library.
    template <class T>
    std::vector<const T*> All() const {
        std::vector<const T*> found;
        for (const auto& asset : _assets)
            if (const T* typed = dynamic_cast<const T*>(asset.get())) found.push_back(typed);
        return found;
    }

    // The asset of that name that is a T; nullptr when there is none. Throws AssetError when the
    // name is ambiguous for T (two kinds derived from T both use it).
    template <class T>
    const T* Find(std::string_view name) const {
        return dynamic_cast<const T*>(FindErased(name, &detail::BindAsset<T>, TypeName<T>()));
    }

    // Adds an asset made in code (tests, built-in defaults). Without a folder it belongs to the
    // kind T; with one, to that folder's kind, at the end of the folder. Assets added before Load
    // can be named by the loaded ones.
    template <class T>
    const T* Add(std::string name, std::unique_ptr<T> asset) {
        static_assert(std::is_base_of_v<DataAsset, T>, "an asset derives from engine::DataAsset");
        const T* added = asset.get();
        AddErased(std::move(name), std::move(asset), KindOf<T>(), {});
        return added;
    }
    template <class T>
    const T* Add(std::string_view folder, std::string name, std::unique_ptr<T> asset) {
        static_assert(std::is_base_of_v<DataAsset, T>, "an asset derives from engine::DataAsset");
        const T* added = asset.get();
        AddErased(std::move(name), std::move(asset), NO_KIND, folder);
        return added;
    }

    std::size_t Count() const { return _assets.size(); }

    // The library the game loads its packaged assets from; set by the start-up code.
    static AssetLibrary* Main() { return _main; }
    static void SetMain(AssetLibrary* library) { _main = library; }

private:
    static inline AssetLibrary* _main = nullptr;
    using Factory = std::unique_ptr<DataAsset> (*)(std::string name, AssetReader& reader);
    using Binder = bool (*)(void* slot, const DataAsset* candidate);
    static constexpr std::size_t NO_KIND = static_cast<std::size_t>(-1);

    struct ListBase {
        virtual ~ListBase() = default;
        virtual void Push(const DataAsset* asset) = 0;
    };
    template <class T>
    struct TypedList final : ListBase {
        std::vector<const T*> items;
        void Push(const DataAsset* asset) override { items.push_back(dynamic_cast<const T*>(asset)); }
    };

    struct Kind {
        std::type_index type;
        const std::string* name;
        Factory make;  // nullptr for an abstract kind
        Binder isA;
        std::unordered_map<std::string, std::string> sources;  // asset name -> where it came from
    };
    struct Subtype {
        std::type_index base;
        std::string typeName;
        Factory make;
        const std::string* className;
    };
    struct FolderEntry {
        std::string name;
        std::size_t kind;
        std::unique_ptr<ListBase> list;
    };
    using NameIndex = StringMap<std::vector<const DataAsset*>>;

    template <class T>
    static std::unique_ptr<DataAsset> Make(std::string name, AssetReader& reader) {
        static_assert(std::is_default_constructible_v<T>, "an asset kind is default-constructible");
        auto asset = std::make_unique<T>();
        static_cast<DataAsset&>(*asset)._name = std::move(name);
        if constexpr (requires { asset->Fields(reader); }) asset->Fields(reader);
        return asset;
    }

    template <class T>
    std::size_t KindOf() {
        Factory make = nullptr;
        if constexpr (!std::is_abstract_v<T>) make = &Make<T>;
        return KindIndex(typeid(T), TypeName<T>(), make, &detail::BindAsset<T>);
    }

    // One load in progress: what it has read so far, which joins the library only at the end.
    class Loading;

    std::size_t KindIndex(std::type_index type, const std::string& name, Factory make, Binder isA);
    void RegisterFolder(std::string folder, std::size_t kind, std::unique_ptr<ListBase> list);
    void AddSubtype(std::type_index base, std::string typeName, Factory make, const std::string& className);
    const ListBase& ListOf(std::string_view folder, std::type_index type) const;
    const DataAsset* FindErased(std::string_view name, Binder isA, const std::string& kindName) const;
    // Into `folder`'s kind when a folder is given, else into `kind`.
    void AddErased(std::string name, std::unique_ptr<DataAsset> asset, std::size_t kind, std::string_view folder);

    std::vector<Kind> _kinds;
    std::vector<Subtype> _subtypes;
    std::vector<FolderEntry> _folders;
    std::vector<std::unique_ptr<DataAsset>> _assets;
    NameIndex _byName;
};

}  // namespace engine
