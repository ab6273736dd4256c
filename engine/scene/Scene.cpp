#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr std::size_t QUEUE_ROOM = 256;
// A large map's build queues hundreds of thousands of components at once, several kilobytes a
// land; an emptied queue gives back room past this rather than keep it for a build that may never
// be as large. Play queues a few at a time and never reaches it.
constexpr std::size_t QUEUE_KEPT = 16384;

void GiveBackRoom(std::vector<Component*>& queue) {
    if (queue.capacity() <= QUEUE_KEPT) return;
    std::vector<Component*>().swap(queue);
    queue.reserve(QUEUE_ROOM);
}

}  // namespace

Scene::Scene() : _previousActive(_active) {
    _active = this;
    for (auto& list : _tickLists) list.reserve(1024);
    _startQueue.reserve(QUEUE_ROOM);
    _pending.reserve(QUEUE_ROOM);
    _destroyQueue.reserve(64);
    // Copies given back to their pool become roots; room for many keeps that allocation-free.
    _roots.reserve(1024);
    _destroyBatch.reserve(64);
    _doomed.reserve(256);
}

Scene::~Scene() {
    // Tear the whole scene down with the usual callbacks, then free it.
    for (SceneObject* root : std::vector<SceneObject*>(_roots)) Destroy(*root);
    EndOfFrame();
    // Destroy refuses prototypes, so they are marked by hand here and freed with the rest of
    // _objects.
    for (SceneObject* root : _prototypeRoots) root->_destroyed = true;
    _prototypeRoots.clear();
    _roots.clear();
    _objects.clear();
    if (_active == this) _active = _previousActive;
}

SceneObject& Scene::CreateObject(std::string_view name, SceneObject* parent) {
    auto owned = std::make_unique<SceneObject>(*this, name);
    TreeChanged(parent);
    owned->_treeVersion = ++_treeVersion;
    SceneObject& object = *owned;
    _objects.push_back(std::move(owned));
    ++_liveObjects;
    if (parent) {
        object._transform._parent = &parent->_transform;
        parent->_transform.AddChild(object._transform);
        object._activeInHierarchy = parent->_activeInHierarchy;
        object._prototype = parent->_prototype;
    } else {
        _roots.push_back(&object);
    }
    if (_buildingPrototype) object._prototype = true;
    return object;
}

SceneObject& Scene::Instantiate(const Template& source, SceneObject* parent) {
    BuildScope scope(*this);
    SceneObject& root = source._recipe(*this, parent);
    root._template = &source;
    return root;
}

SceneObject& Scene::Instantiate(const Template& source, Vec3 position, Quat rotation, SceneObject* parent) {
    BuildScope scope(*this);
    SceneObject& root = source._recipe(*this, parent);
    root._template = &source;
    // The placement is set inside the build scope, so that Awake and OnEnable find the object
    // already in position.
    root.GetTransform().Position(position);
    root.GetTransform().Rotation(rotation);
    return root;
}

SceneObject& Scene::BuildPrototype(const Template& source) {
    // The old flag is restored afterwards, because a recipe may itself ask for another template's
    // prototype.
    bool wasBuilding = _buildingPrototype;
    _buildingPrototype = true;
    ++_buildDepth;
    SceneObject& root = source._recipe(*this, nullptr);
    // Lowered by hand rather than through CloseBatch, so finishing a prototype does not start the
    // pass over pending components.
    --_buildDepth;
    _buildingPrototype = wasBuilding;
    root._template = &source;
    if (!root._transform._parent) {
        // CreateObject listed the parentless object as an ordinary root; moving it keeps
        // prototypes out of the scene's live roots.
        std::erase(_roots, &root);
        _prototypeRoots.push_back(&root);
    }
    return root;
}

SceneObject& Template::Prototype() const {
    // Built on first use and held weakly: once the prototype is gone with its scene, the next call
    // builds another in the scene active then. A scene must be active whenever a build is needed.
    if (SceneObject* built = _prototype.Get()) return *built;
    Scene* scene = Scene::Active();
    SceneObject& root = scene->BuildPrototype(*this);
    _prototype = &root;
    return root;
}

void Scene::CloseBatch() {
    if (--_buildDepth > 0) return;
    // Wakes may instantiate more; those join the same pass.
    for (std::size_t i = 0; i < _pending.size(); ++i) {
        Component* c = _pending[i];
        c->_pending = false;
        if (c->_object->ActiveInHierarchy()) Wake(*c);
    }
    _pending.clear();
    GiveBackRoom(_pending);
}

void Scene::OnAttached(Component& c) {
    TreeChanged(c._object);
    SceneObject& object = *c._object;
    if (object._prototype || object._destroyed) return;
    if (_buildDepth > 0) {
        c._pending = true;
        _pending.push_back(&c);
    } else if (object.ActiveInHierarchy()) {
        Wake(c);
    }
}

void Scene::Wake(Component& c) {
    SceneObject& object = *c._object;
    if (!object.ActiveInHierarchy()) return;
    // Awake runs once per component, even a disabled one, as soon as its object is active;
    // OnEnable also needs the component's own flag.
    if (!c._awoken) {
        c._awoken = true;
        c.Awake();
        // Awake may have deactivated its own object; enabling then waits for the next activation.
        if (!object.ActiveInHierarchy()) return;
    }
    if (c._enabled && !c._enabledNow) EnableComponent(c);
}

void Scene::EnableComponent(Component& c) {
    // The state and lists are settled before OnEnable runs, so a component that disables itself
    // there is taken off again correctly.
    c._enabledNow = true;
    AddToTickLists(c);
    if (!c._started && !c._startQueued) {
        c._startQueued = true;
        // The remembered place lets TearDownTree blank the queue entry without a search.
        c._startIndex = static_cast<int>(_startQueue.size());
        _startQueue.push_back(&c);
    }
    c.OnEnable();
}

void Scene::DisableComponent(Component& c) {
    if (!c._enabledNow) return;
    c._enabledNow = false;
    RemoveFromTickLists(c);
    c.OnDisable();
}

void Scene::OnEnabledChanged(Component& c) {
    // On an inactive object the flag is merely stored; Wake reads it when the object becomes
    // active.
    if (!c._object->ActiveInHierarchy()) return;
    if (c._enabled) {
        // CloseBatch will wake it and read the new flag then.
        if (c._pending) return;
        Wake(c);
    } else {
        DisableComponent(c);
    }
}

void Scene::OnActiveChanged(SceneObject& object) {
    SceneObject* parent = object.Parent();
    // A root counts as having an active parent.
    Propagate(object, parent ? parent->_activeInHierarchy : true);
}

// Each change takes a fresh value of the scene's count, so no two objects that ever shared an
// address can show the same version: a keeper that remembers (object, version) never mistakes a
// new object for a freed one.
void Scene::TreeChanged(SceneObject* object) {
    const std::uint64_t stamp = ++_treeVersion;
    // Ancestors are stamped as well, so a result remembered for any object above the change is
    // seen to be out of date.
    for (SceneObject* o = object; o; o = o->Parent()) o->_treeVersion = stamp;
}

void Scene::OnParentChanged(SceneObject& object, bool /*wasActive*/) {
    TreeChanged(&object);
    SceneObject* parent = object.Parent();
    Propagate(object, parent ? parent->_activeInHierarchy : true);
}

void Scene::Propagate(SceneObject& object, bool parentActive) {
    bool now = parentActive && object._activeSelf;
    // An unchanged state ends the descent: a child whose own flag is off stays inactive when its
    // parent turns active, and nothing below it needs a visit.
    if (now == object._activeInHierarchy) return;
    object._activeInHierarchy = now;
    if (object._prototype || object._destroyed) return;
    if (now)
        ActivateTree(object);
    else
        DeactivateTree(object);
}

void Scene::ActivateTree(SceneObject& object) {
    // Index loops: a callback may add components or children.
    for (std::size_t i = 0; i < object._components.size(); ++i) {
        if (!object._activeInHierarchy || object._destroyed) return;
        Component& c = *object._components[i];
        if (_buildDepth > 0 && !c._awoken) {
            if (!c._pending) {
                c._pending = true;
                _pending.push_back(&c);
            }
        } else {
            Wake(c);
        }
    }
    for (std::size_t i = 0; i < object._transform.ChildCount(); ++i) {
        SceneObject& child = object._transform.Child(i).Object();
        Propagate(child, object._activeInHierarchy);
    }
}

void Scene::DeactivateTree(SceneObject& object) {
    for (std::size_t i = 0; i < object._components.size(); ++i) {
        Component& c = *object._components[i];
        _routines.StopAll(&c);
        DisableComponent(c);
    }
    for (std::size_t i = 0; i < object._transform.ChildCount(); ++i) {
        SceneObject& child = object._transform.Child(i).Object();
        Propagate(child, false);
    }
}

void Scene::AddToTickLists(Component& c) {
    // List k holds the components whose ticks carry bit k, the flag whose TickList is k.
    for (int k = 0; k < TICK_LIST_COUNT; ++k) {
        // Ticks of 5, Update with FixedUpdate, join lists 0 and 2 and skip list 1.
        if (!(c._ticks & (1u << k))) continue;
        c._listIndex[k] = static_cast<int>(_tickLists[k].size());
        _tickLists[k].push_back(&c);
    }
}

void Scene::RemoveFromTickLists(Component& c) {
    for (int k = 0; k < TICK_LIST_COUNT; ++k) {
        if (c._listIndex[k] < 0) continue;
        // Blanked rather than erased: the list may be in the middle of a walk, and the places
        // remembered by other components must stay right.
        _tickLists[k][static_cast<std::size_t>(c._listIndex[k])] = nullptr;
        c._listIndex[k] = -1;
        _tickDirty[k] = true;
    }
}

template <TickFlags FLAG, void (Component::*HOOK)()>
void Scene::RunList() {
    constexpr int LIST = TickList(FLAG);
    auto& list = _tickLists[LIST];
    // Closes the gaps in order and renews the remembered places: A, null, B becomes A, B, and B's
    // place goes from 2 to 1.
    auto compact = [&] {
        std::size_t w = 0;
        for (std::size_t r = 0; r < list.size(); ++r) {
            if (!list[r]) continue;
            list[r]->_listIndex[LIST] = static_cast<int>(w);
            list[w++] = list[r];
        }
        list.resize(w);
        _tickDirty[LIST] = false;
    };
    // Moving entries under a walk would skip or repeat components, so compaction waits until no
    // walk of this list is under way, nested ones included.
    if (_tickDirty[LIST] && _iterating[LIST] == 0) compact();
    ++_iterating[LIST];
    // Components enabled during the walk land beyond this count and are first considered in the
    // next one.
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = list[i];
        // A component enabled before its Start has run is passed over, so no tick comes ahead of
        // Start.
        if (!c || !c->_started || c->_object->_destroyed) continue;
        (c->*HOOK)();
    }
    --_iterating[LIST];
    if (_tickDirty[LIST] && _iterating[LIST] == 0) compact();
}

void Scene::RunFixedUpdate() { RunList<TICK_FIXED_UPDATE, &Component::FixedUpdate>(); }
void Scene::RunUpdate() { RunList<TICK_UPDATE, &Component::Update>(); }
void Scene::RunLateUpdate() { RunList<TICK_LATE_UPDATE, &Component::LateUpdate>(); }

void Scene::RunStart() {
    for (std::size_t i = 0; i < _startQueue.size(); ++i) {
        Component* c = _startQueue[i];
        if (!c) continue;
        c->_startQueued = false;
        if (c->_enabledNow && !c->_started && !c->_object->_destroyed) {
            c->_started = true;
            c->Start();
        }
    }
    _startQueue.clear();
    GiveBackRoom(_startQueue);
}

void Scene::Destroy(SceneObject& object) {
    if (object._destroyed) return;
    if (object._prototype) {
        Log::Warning("A template's prototype cannot be destroyed.", &object);
        return;
    }
    // Dead at once: handles fail and routines stop now; callbacks and freeing wait for the end
    // of the frame.
    TreeChanged(&object);
    auto mark = [this](auto& self, SceneObject& o) -> void {
        o._destroyed = true;
        ObjectRegistry::Kill(o._slot);
        for (auto& c : o._components) _routines.StopAll(c.get());
        for (Transform* child : o._transform.Children()) self(self, child->Object());
    };
    mark(mark, object);
    _destroyQueue.push_back(&object);
}

void Scene::TearDownTree(SceneObject& object) {
    if (object._tornDown) return;
    object._tornDown = true;
    for (std::size_t i = 0; i < object._components.size(); ++i) {
        Component& c = *object._components[i];
        if (c._enabledNow) {
            c._enabledNow = false;
            RemoveFromTickLists(c);
            c.OnDisable();
        }
        if (c._awoken) c.OnDestroy();
        if (c._startQueued) {
            const auto queued = static_cast<std::size_t>(c._startIndex);
            if (queued < _startQueue.size() && _startQueue[queued] == &c) _startQueue[queued] = nullptr;
            c._startQueued = false;
        }
        if (c._pending) {
            std::erase(_pending, &c);
            c._pending = false;
        }
    }
    for (std::size_t i = 0; i < object._transform.ChildCount(); ++i) TearDownTree(object._transform.Child(i).Object());
}

void Scene::RemoveRoot(SceneObject& object) {
    auto it = std::find(_roots.begin(), _roots.end(), &object);
    if (it != _roots.end()) {
        _roots.erase(it);
        return;
    }
    std::erase(_prototypeRoots, &object);
}

void Scene::FreeTree(SceneObject& root) {
    // Collect the subtree, then release it from the owning list in one pass. The list is kept
    // from call to call, so destroying things in steady play allocates nothing.
    std::vector<SceneObject*>& doomed = _doomed;
    doomed.clear();
    auto collect = [&](auto& self, SceneObject& o) -> void {
        doomed.push_back(&o);
        for (Transform* child : o._transform.Children()) self(self, child->Object());
    };
    collect(collect, root);
    for (SceneObject* o : doomed) {
        o->_transform.ClearChildren();
        o->_freeing = true;
    }
    std::erase_if(_objects, [](const std::unique_ptr<SceneObject>& p) { return p->_freeing; });
    _liveObjects -= doomed.size();
}

void Scene::EndOfFrame() {
    while (!_destroyQueue.empty()) {
        // The two lists trade places, so each keeps its room: what is destroyed while the batch
        // is torn down goes into the queue for the next round.
        std::vector<SceneObject*>& batch = _destroyBatch;
        batch.clear();
        batch.swap(_destroyQueue);
        for (SceneObject* root : batch) TearDownTree(*root);
        for (SceneObject* root : batch) {
            // A root may sit inside another root of the same batch: detach only from live parents.
            Transform* parent = root->_transform._parent;
            if (parent && !parent->Object()._destroyed) parent->RemoveChild(root->_transform);
            if (!parent) RemoveRoot(*root);
        }
        for (SceneObject* root : batch) {
            Transform* parent = root->_transform._parent;
            if (!parent || !parent->Object()._destroyed) FreeTree(*root);
        }
    }
}

}  // namespace engine
