/*
 * Declares plain data structs whose Fields templates pass each member, with its name, to a visitor
 * V, so one listing serves whatever visitor comes. A plain call v(name, field) marks a field that
 * must be there, v.Optional one that may be missing. Pointers between the structs are raw and
 * const: they refer to other assets and own nothing. RegisterTestKinds then ties the types to the
 * names under which a library knows them.
 */
#pragma once
// Small asset kinds shared by the loader tests, one for each shape of field the loader reads.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetLibrary.h"
#include "engine/core/Curve.h"
#include "engine/core/Math.h"

namespace assets_test {

enum class Grade { Common, Rare };   // read through EnumNames
enum class Shape { Round, Square };  // read through v.Enum

}  // namespace assets_test

// A specialisation cannot be written inside assets_test, so that namespace closes and reopens
// around it. It must stand before anything that would instantiate EnumNames for Grade.
template <>
struct engine::EnumNames<assets_test::Grade> {
    static constexpr engine::EnumName<assets_test::Grade> VALUES[] = {{"Common", assets_test::Grade::Common},
                                                                      {"Rare", assets_test::Grade::Rare}};
};

namespace assets_test {

struct ResourceType : engine::DataAsset {
    std::string DisplayName;
    int Order = 0;
    engine::Rgba Color;
    // Next and Others point back to this same type, so resources can form chains or even refer to
    // each other in a circle.
    const ResourceType* Next = nullptr;
    std::vector<const ResourceType*> Others;

    template <class V>
    void Fields(V& v) {
        v("DisplayName", DisplayName);
        v.Optional("Order", Order);
        v.Optional("Color", Color);
        v.Optional("Next", Next);
        v.Optional("Others", Others);
    }
};

// Not a DataAsset: a Group lives by value inside the asset that lists it, and only its Key refers
// to another asset.
struct Group {
    const ResourceType* Key = nullptr;
    int Value = 0;

    template <class V>
    void Fields(V& v) {
        v("Key", Key);
        v.Optional("Value", Value);
    }
};

struct Sample : engine::DataAsset {
    bool Flag = false;
    int Count = 0;
    int Whole = 0;
    float Speed = 0;
    double Precise = 0;
    std::string Label;
    engine::Vec2 Size, Anchor;
    engine::Vec3 Offset;
    engine::Rgba Tint, Shade, Glow;
    engine::Curve Ease;
    Grade Rarity = Grade::Common;
    Shape Form = Shape::Round;
    std::vector<int> Steps;
    // std::vector<bool> packs its elements into bits, so a visitor cannot bind a bool& to one as
    // it can with the ints of Steps.
    std::vector<bool> Switches;
    std::vector<Group> Groups;
    std::vector<std::vector<const ResourceType*>> Rows;
    const ResourceType* Maybe = nullptr;
    // The non-zero start tells a field that was left alone from one that was reset to 0.
    int Untouched = 7;

    template <class V>
    void Fields(V& v) {
        v("Flag", Flag);
        v("Count", Count);
        v("Whole", Whole);
        v("Speed", Speed);
        v("Precise", Precise);
        v("Label", Label);
        v("Size", Size);
        v("Anchor", Anchor);
        v("Offset", Offset);
        v("Tint", Tint);
        v("Shade", Shade);
        v("Glow", Glow);
        v("Ease", Ease);
        v("Rarity", Rarity);
        v.Enum("Form", Form, {{"Round", Shape::Round}, {"Square", Shape::Square}});
        v("Steps", Steps);
        v("Switches", Switches);
        v("Groups", Groups);
        v("Rows", Rows);
        v.Optional("Maybe", Maybe);
        v.Optional("Untouched", Untouched);
    }
};

// Everything optional, so that each bad file can show one fault alone.
struct Holder : engine::DataAsset {
    std::vector<Group> Groups;
    engine::Vec2 Size;
    engine::Curve Ease;
    Grade Rarity = Grade::Common;
    const ResourceType* Main = nullptr;
    // A pointer to the base can hold an asset of any kind here, where Main accepts a ResourceType
    // alone.
    const engine::DataAsset* Any = nullptr;
    int Hits = 1;
    float Pause = 0;

    template <class V>
    void Fields(V& v) {
        v.Optional("Groups", Groups);
        v.Optional("Any", Any);
        v.Optional("Size", Size);
        v.Optional("Ease", Ease);
        v.Optional("Rarity", Rarity);
        v.Optional("Main", Main);
        // The starting values, 1 here and 0 for Pause, sit on the lower bounds, so an untouched
        // Holder is already within range.
        v.Optional("Hits", Hits, engine::Range{1, 10});
        v.Optional("Pause", Pause, engine::Range{0.f, 2.5f});
    }
};

// Abstract because of Step, so only the derived clocks can be created. Fields is a template and
// cannot be virtual: the static type decides which one runs.
struct DeltaTime : engine::DataAsset {
    float Scale = 1;
    virtual float Step(float frame) const = 0;

    template <class V>
    void Fields(V& v) {
        v.Optional("Scale", Scale);
    }
};
struct DefaultDeltaTime : DeltaTime {
    float Step(float frame) const override { return frame * Scale; }
};
// Scale is still visited through the inherited Fields but has no effect on Step: with Scale 2, a
// frame of 0.02 stays 0.02, where DefaultDeltaTime gives 0.04.
struct UnscaledDeltaTime : DeltaTime {
    float Step(float frame) const override { return frame; }
};
struct FixedDeltaTime : DeltaTime {
    float Interval = 0.02f;
    float Step(float) const override { return Interval * Scale; }

    template <class V>
    void Fields(V& v) {
        // This Fields hides the inherited one, so without this call Scale would not be visited.
        DeltaTime::Fields(v);
        v("Interval", Interval);
    }
};

struct Timer : engine::DataAsset {
    const DeltaTime* Clock = nullptr;
    std::vector<const DeltaTime*> Clocks;
    const FixedDeltaTime* Fixed = nullptr;

    template <class V>
    void Fields(V& v) {
        v("Clock", Clock);
        v("Clocks", Clocks);
        v.Optional("Fixed", Fixed);
    }
};

// The kinds as the tests' asset root lays them out.
inline void RegisterTestKinds(engine::AssetLibrary& library) {
    library.RegisterKind<ResourceType>("Resources");
    // One type is registered under two names, so resources may come from either.
    library.RegisterKind<ResourceType>("ExtraResources");
    library.RegisterKind<Sample>("Samples");
    library.RegisterKind<Holder>("Holders");
    library.RegisterKind<DeltaTime>("Clocks");
    library.RegisterSubtype<DeltaTime, DefaultDeltaTime>("DefaultDeltaTime");
    library.RegisterSubtype<DeltaTime, FixedDeltaTime>("FixedDeltaTime");
    library.RegisterSubtype<DeltaTime, UnscaledDeltaTime>("UnscaledDeltaTime");
    library.RegisterKind<Timer>("Timers");
}

}  // namespace assets_test
