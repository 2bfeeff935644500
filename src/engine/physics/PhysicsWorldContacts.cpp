// Contacts and triggers: the pairs touching after a step, and their enter and exit notices.
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorldInternal.h"

namespace Engine {

using namespace BulletConvert;
using namespace PhysicsWorldDetail;

namespace {

// The collider slot of the innermost collider shape a contact was found on (a compound's child,
// a mesh behind its triangle).
int SlotOf(const btCollisionObjectWrapper* wrapper) {
    // Walks outwards from the innermost shape. A mesh triangle carries no tag, so the mesh around
    // it answers; a compound's child answers before the compound is reached.
    for (; wrapper; wrapper = wrapper->m_parent) {
        const btCollisionShape* shape = wrapper->getCollisionShape();
        if (shape->getUserIndex2() == ShapeTag) return shape->getUserIndex();
    }
    return -1;
}

// The smaller slot goes in the high half, so the order of the arguments does not matter: 7 and 3
// give 0x0000000300000007, as do 3 and 7. Slots must not be negative.
uint64_t PairKey(int a, int b) {
    auto lo = static_cast<uint32_t>(std::min(a, b)), hi = static_cast<uint32_t>(std::max(a, b));
    return (static_cast<uint64_t>(lo) << 32) | hi;
}

} // namespace

bool PhysicsWorldDetail::OnContactAdded(btManifoldPoint& point, const btCollisionObjectWrapper* wrapper0, int, int,
                                        const btCollisionObjectWrapper* wrapper1, int, int) {
    // A manifold names only its two objects, and a body's object can stand for many colliders.
    // Writing the slots into each point keeps track of which two colliders met there.
    int slot0 = SlotOf(wrapper0), slot1 = SlotOf(wrapper1);
    // The point then keeps Bullet's own indices and no marker, and ProcessContacts falls back on
    // the objects.
    if (slot0 < 0 || slot1 < 0) return false;
    point.m_index0 = slot0;
    point.m_index1 = slot1;
    point.m_partId0 = point.m_partId1 = SlotMarker;
    return false;
}

// ---- contacts ------------------------------------------------------------------------------

void PhysicsWorld::ProcessContacts() {
    contactRecords.clear();
    int manifolds = dispatcher->getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* m = dispatcher->getManifoldByIndexInternal(i);
        int points = m->getNumContacts();
        // Bullet keeps manifolds for objects whose boxes overlap; without points they do not count
        // as touching.
        if (points == 0) continue;
        Collider* own0 = ColliderOfObject(m->getBody0());
        Collider* own1 = ColliderOfObject(m->getBody1());
        for (int p = 0; p < points; ++p) {
            const btManifoldPoint& pt = m->getContactPoint(p);
            int s0, s1;
            if (pt.m_partId0 == SlotMarker) {
                s0 = pt.m_index0;
                s1 = pt.m_index1;
            } else {
                // The fallback works only when both objects belong to single colliders, since a
                // body does not tell which member was hit.
                if (!own0 || !own1) continue;
                s0 = own0->slot;
                s1 = own1->slot;
            }
            if (s0 < 0 || s1 < 0 || s0 >= static_cast<int>(slots.size()) || s1 >= static_cast<int>(slots.size())) continue;
            const Collider* c0 = slots[static_cast<size_t>(s0)];
            const Collider* c1 = slots[static_cast<size_t>(s1)];
            // An emptied slot means that the collider has left while the point still names it.
            if (!c0 || !c1) continue;
            // Triggers report real overlap; contacts count from Bullet's contact distance.
            if ((c0->isTrigger || c1->isTrigger) && pt.getDistance() > 0.f) continue;
            uint64_t key = PairKey(s0, s1);
            if (!contactRecords.empty() && contactRecords.back().key == key && contactRecords.back().manifold == m) continue;
            contactRecords.push_back({key, s0, s1, m});
        }
    }
    // One pair can have records from several manifolds. Sorting brings them together and puts the
    // keys in the order the merge below needs.
    std::sort(contactRecords.begin(), contactRecords.end(),
              [](const ContactRecord& x, const ContactRecord& y) { return x.key < y.key; });

    // Slots of earlier steps are filled again, so their contact lists keep their buffers; taken
    // out of the world while handlers run, which may step it again.
    std::vector<PendingNotice> notices = std::move(pendingNotices);
    size_t count = 0;
    // Entries are counted separately from the vector's size, so old ones are refilled before new
    // ones are added. The reference returned is good only until the next call, which may grow the
    // vector.
    auto next = [&](PendingNotice::Kind kind, Collider* a, Collider* b) -> PendingNotice& {
        if (count == notices.size()) notices.emplace_back();
        PendingNotice& n = notices[count++];
        n.kind = kind;
        n.a = a;
        n.b = b;
        return n;
    };
    nextTouching.clear();
    size_t i = 0, j = 0;
    auto colliderAt = [this](uint32_t slot) { return slots[slot]; };
    // Merges two lists sorted by key: this step's contacts and the pairs touching before. With
    // keys 1 and 3 before and 1 and 2 now, 1 goes on without a notice, 2 enters and 3 exits.
    while (i < contactRecords.size() || j < touching.size()) {
        // A finished list reports the largest possible key, which no pair of int slots can reach,
        // so the other list runs out by itself.
        uint64_t currentKey = i < contactRecords.size() ? contactRecords[i].key : UINT64_MAX;
        uint64_t previousKey = j < touching.size() ? touching[j].key : UINT64_MAX;
        if (previousKey < currentKey) {
            Collider* a = colliderAt(static_cast<uint32_t>(previousKey >> 32));
            Collider* b = colliderAt(static_cast<uint32_t>(previousKey));
            // The kind comes from the flag stored with the pair, so it does not depend on what
            // isTrigger says by now.
            PendingNotice& n = next(touching[j].trigger ? PendingNotice::TriggerExit : PendingNotice::CollisionExit, a, b);
            if (!touching[j].trigger) {
                // An empty record range gives an exit its colliders and velocity but no contact
                // points.
                BuildCollision(n.forA, a, b, 0, 0);
                BuildCollision(n.forB, b, a, 0, 0);
            }
            ++j;
            continue;
        }
        size_t end = i;
        while (end < contactRecords.size() && contactRecords[end].key == currentKey) ++end;
        Collider* a = colliderAt(static_cast<uint32_t>(currentKey >> 32));
        Collider* b = colliderAt(static_cast<uint32_t>(currentKey));
        bool trigger = a->isTrigger || b->isTrigger;
        nextTouching.push_back({currentKey, trigger});
        if (previousKey != currentKey) {
            PendingNotice& n = next(trigger ? PendingNotice::TriggerEnter : PendingNotice::CollisionEnter, a, b);
            if (!trigger) {
                BuildCollision(n.forA, a, b, i, end);
                BuildCollision(n.forB, b, a, i, end);
            }
        } else {
            // The pair was touching before and still is, so it is only carried over.
            ++j;
        }
        i = end;
    }
    // Must happen before any handler runs: a handler may remove a collider, which erases its pairs
    // from touching, or step the world again.
    touching.swap(nextTouching);
    // Exits first, then entries, each kind in pair order.
    for (int kind = PendingNotice::CollisionExit; kind <= PendingNotice::TriggerEnter; ++kind)
        for (size_t k = 0; k < count; ++k)
            if (notices[k].kind == kind) Deliver(notices[k]);
    // What the notices named may go away now.
    for (size_t k = 0; k < count; ++k) {
        PendingNotice& n = notices[k];
        n.a = nullptr;
        n.b = nullptr;
        // BuildCollision appends contacts and adds to the impulse, so a reused notice has to be
        // emptied. Clearing the contacts keeps their buffer for the next step.
        for (Collision* c : {&n.forA, &n.forB}) {
            c->collider = nullptr;
            c->rigidbody = nullptr;
            c->transform = nullptr;
            c->relativeVelocity = c->impulse = Vector3::Zero();
            c->contacts.clear();
        }
    }
    pendingNotices = std::move(notices);
}

void PhysicsWorld::BuildCollision(Collision& out, const Collider* self, const Collider* other, size_t first,
                                  size_t last) const {
    Rigidbody* otherBody = other->body;
    Rigidbody* selfBody = self->body;
    out.collider = const_cast<Collider*>(other);
    out.rigidbody = otherBody;
    out.transform = otherBody ? otherBody->GetTransform() : other->GetTransform();
    bool entering = last > first;
    // By now the solver has already changed the velocities, so an entry uses those from the start
    // of the step to show how the two met. An exit uses the present ones. A collider without a
    // body counts as standing still.
    auto velocityOf = [entering](const Rigidbody* r) {
        if (!r) return Vector3::Zero();
        return entering ? r->stepStartVelocity : FromBt(r->body->getLinearVelocity());
    };
    // Seen from self: at 3 along x, meeting another at -2, it gets -5. Spin is not included.
    out.relativeVelocity = velocityOf(otherBody) - velocityOf(selfBody);
    for (size_t r = first; r < last; ++r) {
        const ContactRecord& record = contactRecords[r];
        // Bullet's normal points from its second object towards its first. It is flipped when self
        // is the second, so that both sides get a normal pointing towards themselves.
        bool selfIsBody0 = slots[static_cast<size_t>(record.slot0)] == self;
        const btPersistentManifold* m = record.manifold;
        for (int p = 0; p < m->getNumContacts(); ++p) {
            const btManifoldPoint& pt = m->getContactPoint(p);
            // One manifold between compounds can hold points of several collider pairs; those
            // stamped for another pair are passed over.
            if (pt.m_partId0 == SlotMarker && (pt.m_index0 != record.slot0 || pt.m_index1 != record.slot1)) continue;
            btVector3 normal = selfIsBody0 ? pt.m_normalWorldOnB : -pt.m_normalWorldOnB;
            ContactPoint cp;
            // The two surfaces can overlap or be slightly apart, so the point halfway between them
            // is reported.
            cp.point = FromBt((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f);
            cp.normal = FromBt(normal);
            cp.separation = pt.getDistance();
            cp.thisCollider = const_cast<Collider*>(self);
            cp.otherCollider = const_cast<Collider*>(other);
            out.contacts.push_back(cp);
            // Sums the normal impulses, without friction. Two points pushing self up with 2 and 3
            // give 5 up, and the other side gets 5 down.
            out.impulse += FromBt(normal * pt.getAppliedImpulse());
        }
    }
}

void PhysicsWorld::Deliver(const PendingNotice& notice) {
    Collider* a = notice.a.Get();
    Collider* b = notice.b.Get();
    // Handlers of earlier notices in this step may have destroyed either collider.
    if (!a || !b) return;
    bool entering = notice.kind == PendingNotice::CollisionEnter || notice.kind == PendingNotice::TriggerEnter;
    // An entry is only worth telling while both are still in the world.
    if (entering && (a->world != this || b->world != this)) return;

    auto send = [&](Collider* self, Collider* other, const Collision& collision) {
        SceneObject* objects[2] = {self->GetSceneObject(), nullptr};
        // The body's object is added only when it differs from the collider's own, so its
        // behaviours are not told twice.
        if (Rigidbody* r = self->body; r && r->GetSceneObject() != objects[0]) objects[1] = r->GetSceneObject();
        // The shared list is moved out while in use, because a handler may step the world and
        // bring about another delivery.
        std::vector<Ref<Behaviour>> targets = std::move(noticeTargets);
        targets.clear();
        for (SceneObject* o : objects) {
            if (!o || o->IsDestroyed()) continue;
            // The receivers are gathered before any is called, since handlers may add or remove
            // components on these objects.
            for (auto& component : o->Components())
                if (auto* behaviour = dynamic_cast<Behaviour*>(component.get());
                    behaviour && behaviour->IsAwake() && !behaviour->IsDestroyed())
                    targets.emplace_back(behaviour);
        }
        for (auto& ref : targets) {
            Behaviour* behaviour = ref.Get();
            // A receiver destroyed by one called before it is skipped.
            if (!behaviour) continue;
            try {
                switch (notice.kind) {
                case PendingNotice::CollisionEnter: behaviour->OnCollisionEnter(collision); break;
                case PendingNotice::CollisionExit: behaviour->OnCollisionExit(collision); break;
                case PendingNotice::TriggerEnter: behaviour->OnTriggerEnter(other); break;
                case PendingNotice::TriggerExit: behaviour->OnTriggerExit(other); break;
                }
            } catch (const std::exception& e) {
                // A standard exception from one behaviour is logged, and the remaining ones still
                // get their notice.
                Log::Exception(e);
            }
        }
        targets.clear();
        noticeTargets = std::move(targets);
    };
    send(a, b, notice.forA);
    // The first side's handlers may have destroyed either collider, so both are checked again
    // before the second side is told.
    if (!notice.b.Get() || !notice.a.Get()) return;
    send(b, a, notice.forB);
}

} // namespace Engine
