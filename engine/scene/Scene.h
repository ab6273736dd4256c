#pragma once
// The scene owns every object and runs the component lifecycle and the per-frame lists.
//
// Wake rules: objects and components built inside a batch (loading the main scene, one
// Instantiate) are all constructed first; when the outermost batch closes, Awake and then OnEnable
// run for each component of the active objects, in creation order. So a lookup during another
// component's Awake may find a component whose own Awake has not run yet. Components of inactive
// objects wake the first time their object becomes active.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"

namespace engine {

class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The scene that lookups without a scene (services, prototypes) use: the newest live one.
    static Scene* Active() { return _active; }

    SceneObject& CreateObject(std::string_view name, SceneObject* parent = nullptr);
    SceneObject& Instantiate(const Template& source, SceneObject* parent = nullptr);
    SceneObject& Instantiate(const Template& source, Vec3 position, Quat rotation, SceneObject* parent = nullptr);
    // Marks the object and its subtree dead at once; OnDisable, OnDestroy and freeing happen at
    // the end of the frame.
    void Destroy(SceneObject& object);

    // Groups creation so that nothing wakes until the outermost scope closes.
    class BuildScope {
    public:
        explicit BuildScope(Scene& scene) : _scene(scene) { ++_scene._buildDepth; }
        ~BuildScope() { _scene.CloseBatch(); }
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

    private:
        Scene& _scene;
    };

    template <class T>
    T* FindFirstActive() const {
        for (SceneObject* root : _roots)
            if (auto* t = root->GetComponentInChildren<T>(false)) return t;
        return nullptr;
    }
    template <class T>
    void FindAllActive(std::vector<T*>& out) const {
        for (SceneObject* root : _roots) root->GetComponentsInChildren(out, false);
    }
    const std::vector<SceneObject*>& Roots() const { return _roots; }
    // Grows whenever the tree changes shape: an object made or destroyed, a parent changed, a
    // component added. Whoever keeps lists of what lies in the tree knows from it when to look
    // again; activity changes do not count.
    std::uint64_t TreeVersion() const { return _treeVersion; }
    std::size_t ObjectCount() const { return _liveObjects; }

    RoutineScheduler& Routines() { return _routines; }

    // Frame steps, in frame order, called by the frame loop.
    void RunFixedUpdate();
    void RunStart();
    void RunUpdate();
    void RunRoutines() { _routines.Step(); }
    void RunLateUpdate();
    void EndOfFrame();

    // Used by SceneObject and Component.
    void OnActiveChanged(SceneObject& object);
    void OnEnabledChanged(Component& component);
    void OnAttached(Component& component);
    void OnParentChanged(SceneObject& object, bool wasActive);
    // Counts a change of shape at `object` (null: a root came or went) up to its root.
    void TreeChanged(SceneObject* object);

private:
    friend class Template;
    friend class SceneObject;
    friend class Transform;
    SceneObject& BuildPrototype(const Template& source);
    void CloseBatch();
    void Wake(Component& component);
    void EnableComponent(Component& component);
    void DisableComponent(Component& component);
    void Propagate(SceneObject& object, bool parentActive);
    void DeactivateTree(SceneObject& object);
    void ActivateTree(SceneObject& object);
    void AddToTickLists(Component& component);
    void RemoveFromTickLists(Component& component);
    template <TickFlags FLAG, void (Component::*HOOK)()>
    void RunList();
    void RemoveRoot(SceneObject& object);
    void FreeTree(SceneObject& object);
    void TearDownTree(SceneObject& object);

    static inline Scene* _active = nullptr;
    Scene* _previousActive = nullptr;

    std::vector<std::unique_ptr<SceneObject>> _objects;  // by registry slot
    std::vector<SceneObject*> _destroyBatch;             // the batch being torn down
    std::vector<SceneObject*> _doomed;                   // a subtree being freed
    std::vector<SceneObject*> _roots;
    std::vector<SceneObject*> _prototypeRoots;
    std::size_t _liveObjects = 0;
    std::uint64_t _treeVersion = 0;

    std::vector<Component*> _tickLists[TICK_LIST_COUNT];  // indexed by TickList(flag)
    bool _tickDirty[TICK_LIST_COUNT] = {false, false, false};
    int _iterating[TICK_LIST_COUNT] = {0, 0, 0};
    std::vector<Component*> _startQueue;
    std::vector<Component*> _pending;
    std::vector<SceneObject*> _destroyQueue;
    int _buildDepth = 0;
    bool _buildingPrototype = false;
    RoutineScheduler _routines;
};

template <class T>
T* Template::PrototypeComponent() const {
    return Prototype().GetComponent<T>();
}

}  // namespace engine
