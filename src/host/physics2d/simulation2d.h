#pragma once

#include <memory>

#include "host/objects/contacts.h"
#include "host/objects/world.h"
#include "host/physics2d/body2d.h"

namespace host {

/// The run's 2D dynamics: it mirrors the enabled bodies and the colliders that share their steps,
/// moves them every physics step and tells of triggers and contacts afterwards. It is made by the
/// first body to be enabled, and a step without a body costs nothing.
class Simulation2D : public Service {
public:
    static Simulation2D& Get() { return PerRun<Simulation2D>(); }

    Simulation2D();
    ~Simulation2D() override;

    void Run(Phase phase) override;

    /// Each enabling counts: one between two steps makes the body's touches begin again.
    void Enlist(Body2D& body);
    void Dismiss(Body2D& body) { bodies_.Remove(&body); }

private:
    struct Engine;

    void Sync();
    void SyncBodies();
    void SyncColliders();
    void Step();
    void WriteBack();
    void ReportTouches();

    std::unique_ptr<Engine> engine_;
    Registry<Body2D> bodies_;
    Contacts<Collider2D> touching_;
};

}  // namespace host
