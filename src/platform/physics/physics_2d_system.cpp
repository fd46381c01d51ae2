/*
 * Keeps a Box2D world in step with the scene's transforms and answers spatial queries against it.
 * Registered colliders become fixtures on the body of the nearest object up the hierarchy that has
 * a registered Rigidbody2D, or else on a static body of their own object. A step places bodies at
 * moved transforms, runs Box2D, writes moved poses back, then compares trigger overlaps with the
 * previous set to send enter, stay and exit callbacks. World queries sync first in the same way,
 * so they too can move bodies and rebuild fixtures. Fixtures point back to their collider entries,
 * so an entry must outlive its fixtures.
 */
#include "platform/physics/physics_2d_system.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <unordered_map>
#include <utility>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/polygon_2d.h"
#include "platform/physics/rigidbody_2d.h"

namespace platform {

namespace {

b2Vec2 ToB2(Vector2 v) {
  return {v.x, v.y};
}
Vector2 FromB2(b2Vec2 v) {
  return {v.x, v.y};
}

// Brings an angle into -pi..pi, so two headings on either side of the atan2 jump compare as close:
// a difference of 2*pi - 0.01 becomes -0.01.
float WrapAngle(float a) {
  a = std::remainder(a, 2 * kPi);
  return a;
}

// The 2D part of an object's world transform: where it is, which way its x axis points, and the
// whole linear map (rotation, scale, mirror, shear) of its local x/y plane.
struct Pose2D {
  Vector2 position;
  float angle = 0;            // radians
  float l[4] = {1, 0, 0, 1};  // local x/y to world x/y, row-major
  // Compares position and heading only. A change of scale passes as the same motion here and is
  // caught by the ShapeMap comparison in Sync instead. The tolerance grows with the coordinate:
  // about 1e-6 near 0, about 1e-4 at 100.
  bool SameMotion(const Pose2D& o) const {
    auto near = [](float a, float b) { return std::fabs(a - b) <= 1e-6f * (1 + std::fabs(a)); };
    return near(position.x, o.position.x) && near(position.y, o.position.y) &&
           std::fabs(WrapAngle(angle - o.angle)) <= 1e-6f;
  }
};

// Rotates the scaled local axes into the world and drops their z, so a tilt out of the plane shows
// up as a shortened axis. The heading comes from the x axis. A scale of (-1, 1) without rotation
// therefore reads as a half turn, and MapInto turns the rest into a flip of y.
Pose2D ReadPose(const Transform* t) {
  Vector3 p = t->position(), s = t->lossyScale();
  Quaternion q = t->rotation();
  Vector3 c0 = q * Vector3(s.x, 0, 0), c1 = q * Vector3(0, s.y, 0);
  Pose2D pose;
  pose.position = {p.x, p.y};
  // An x axis scaled or tilted to nothing has no direction. The y axis then gives the angle: under
  // a turn by angle it points along (-sin, cos), hence atan2(-c1.x, c1.y).
  if (c0.x * c0.x + c0.y * c0.y > 1e-12f)
    pose.angle = std::atan2(c0.y, c0.x);
  else if (c1.x * c1.x + c1.y * c1.y > 1e-12f)
    pose.angle = std::atan2(-c1.x, c1.y);
  // The columns of the matrix are the two world axes, so the row-major order interleaves c0 and
  // c1.
  pose.l[0] = c0.x;
  pose.l[1] = c1.x;
  pose.l[2] = c0.y;
  pose.l[3] = c1.y;
  return pose;
}

// A collider's outline as its body sees it: from the collider object's local plane into the
// body's frame. Box2D bodies only turn and move, so everything else the transforms do (scale,
// mirror, an offset from the body's object) is baked into the shapes through this map.
struct ShapeMap {
  float a[4] = {1, 0, 0, 1};
  Vector2 t;
  Vector2 Apply(Vector2 p) const {
    return {a[0] * p.x + a[1] * p.y + t.x, a[2] * p.x + a[3] * p.y + t.y};
  }
  // A Box2D circle cannot become an ellipse, so it grows by the longer of the two mapped axes:
  // radius 0.5 under scale (2, 1) becomes 1.
  float MaxAxisScale() const {
    return std::max(std::sqrt(a[0] * a[0] + a[2] * a[2]), std::sqrt(a[1] * a[1] + a[3] * a[3]));
  }
  // The tolerance is looser than the one for motion because the map is recomputed through sines
  // and cosines; rounding noise from a turning body must not rebuild its fixtures on every sync.
  bool Same(const ShapeMap& o) const {
    for (int i = 0; i < 4; ++i)
      if (std::fabs(a[i] - o.a[i]) > 1e-5f * (1 + std::fabs(a[i]))) return false;
    return std::fabs(t.x - o.t.x) <= 1e-5f * (1 + std::fabs(t.x)) &&
           std::fabs(t.y - o.t.y) <= 1e-5f * (1 + std::fabs(t.y));
  }
};

// Undoes the body's turn and position on the shape's world map. With the body at (2, 0) turned 90
// degrees and the shape at (2, 3), the offset (0, 3) becomes t = (3, 0) in the body's frame.
ShapeMap MapInto(const Pose2D& body, const Pose2D& shape) {
  float cs = std::cos(body.angle), sn = std::sin(body.angle);
  ShapeMap m;
  // R(-angle) * L
  m.a[0] = cs * shape.l[0] + sn * shape.l[2];
  m.a[1] = cs * shape.l[1] + sn * shape.l[3];
  m.a[2] = -sn * shape.l[0] + cs * shape.l[2];
  m.a[3] = -sn * shape.l[1] + cs * shape.l[3];
  Vector2 d = shape.position - body.position;
  m.t = {cs * d.x + sn * d.y, -sn * d.x + cs * d.y};
  return m;
}

// Bit n of the mask admits layer n: mask 5 admits layers 0 and 2. The range check comes before the
// shift, since shifting by 32 or more is undefined; kAllLayers admits even layers outside 0..31.
bool LayerMatches(const GameObject* go, int layerMask) {
  if (layerMask == kAllLayers) return true;
  int layer = go->layer;
  if (layer < 0 || layer > 31) return false;
  return (static_cast<unsigned>(layerMask) >> layer) & 1u;
}

using PairKey = std::pair<int, int>;
// Orders the two ids, so (7, 3) and (3, 7) give one key and a pair is stored once whichever
// collider is named first.
PairKey MakeKey(const Collider2D* a, const Collider2D* b) {
  int x = a->GetInstanceID(), y = b->GetInstanceID();
  return x < y ? PairKey{x, y} : PairKey{y, x};
}

// Box2D polygons carry a thin skin; overlaps of triggers and queries should follow the outline
// as drawn, so only circles keep their radius.
bool FixturesOverlap(const b2Fixture* fa, const b2Fixture* fb) {
  b2DistanceInput in;
  in.proxyA.Set(fa->GetShape(), 0);
  in.proxyB.Set(fb->GetShape(), 0);
  if (fa->GetType() != b2Shape::e_circle) in.proxyA.m_radius = 0;
  if (fb->GetType() != b2Shape::e_circle) in.proxyB.m_radius = 0;
  in.transformA = fa->GetBody()->GetTransform();
  in.transformB = fb->GetBody()->GetTransform();
  in.useRadii = true;
  // An empty cache tells b2Distance to start from scratch; it reads the count, so it must be set
  // before the call.
  b2SimplexCache cache;
  cache.count = 0;
  b2DistanceOutput out;
  b2Distance(&out, &cache, &in);
  // The distance is already reduced by the radii left in the proxies, so touching shapes count as
  // overlapping, with a little room for rounding.
  return out.distance < 10.0f * b2_epsilon;
}

}  // namespace

struct ColliderEntry;

// One Box2D body and the object it stands for. It lives while it has a Rigidbody2D or at least one
// collider; DropBodyIfUnused frees it after that. The collider pointers are not owned here.
struct BodyEntry {
  GameObject* object = nullptr;
  b2Body* body = nullptr;
  Rigidbody2D* rb = nullptr;
  std::vector<ColliderEntry*> colliders;
  Pose2D synced;  // the transform pose the body was last placed at or wrote back
  // The body's own angle at the moment `synced` was taken. It is kept apart from synced.angle
  // because Box2D's angle keeps counting past pi while the one read from the transform wraps.
  float syncedBodyAngle = 0;
  // What WriteBack compares against to see whether Box2D has moved the body since the last
  // placement or write-back.
  b2Vec2 lastBodyPosition{0, 0};
  float lastBodyAngle = 0;
};

// Fixtures carry this entry's address as user data, so it must stay at one place in memory; the
// owning map holds it by unique_ptr for that reason.
struct ColliderEntry {
  Collider2D* collider = nullptr;
  Ref<Collider2D> ref;
  BodyEntry* body = nullptr;
  std::vector<b2Fixture*> fixtures;
  ShapeMap map;  // what the fixtures were built with
};

struct TriggerPair {
  ColliderEntry* a = nullptr;
  ColliderEntry* b = nullptr;
};

struct Physics2DSystem::Impl : public b2ContactFilter {
  Impl() : world(b2Vec2(0, -9.81f)) {
    world.SetContactFilter(this);
    // A static collider teleported onto a sleeping body would never wake it.
    world.SetAllowSleeping(false);
  }

  b2World world;
  // Owns the entries; the order vector beside it holds plain pointers, so both must be changed
  // together. The same goes for the colliders below.
  std::unordered_map<const GameObject*, std::unique_ptr<BodyEntry>> bodies;
  std::vector<BodyEntry*> bodyOrder;  // creation order, so stepping is reproducible
  std::unordered_map<const Collider2D*, std::unique_ptr<ColliderEntry>> colliders;
  std::vector<ColliderEntry*> colliderOrder;
  // Pairs found overlapping by the last UpdateTriggers, less those that Remove has ended since.
  std::map<PairKey, TriggerPair> triggerPairs;
  // Keyed by instance id, so an ignored pair survives its colliders being disabled and enabled
  // again; ForgetCollider clears it.
  std::set<PairKey> ignored;

  // Box2D asks this before it builds a contact; triggers never get Box2D contacts because the
  // system tracks their overlaps itself.
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    if (a->IsSensor() || b->IsSensor()) return false;
    auto* ca = reinterpret_cast<ColliderEntry*>(a->GetUserData().pointer);
    auto* cb = reinterpret_cast<ColliderEntry*>(b->GetUserData().pointer);
    if (!ca || !cb) return true;
    return !ignored.contains(MakeKey(ca->collider, cb->collider));
  }

  static ColliderEntry* EntryOf(b2Fixture* f) {
    return reinterpret_cast<ColliderEntry*>(f->GetUserData().pointer);
  }

  // Finds the object's body or, when asked, makes a static one at its transform. Being static is
  // only the start: ApplyBodySettings sets the real type once a Rigidbody2D is attached.
  BodyEntry* BodyFor(GameObject* go, bool create) {
    auto it = bodies.find(go);
    if (it != bodies.end()) return it->second.get();
    if (!create) return nullptr;
    auto entry = std::make_unique<BodyEntry>();
    entry->object = go;
    entry->synced = ReadPose(go->transform());
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = ToB2(entry->synced.position);
    def.angle = entry->synced.angle;
    entry->body = world.CreateBody(&def);
    entry->syncedBodyAngle = entry->synced.angle;
    entry->lastBodyPosition = entry->body->GetPosition();
    entry->lastBodyAngle = entry->body->GetAngle();
    BodyEntry* raw = entry.get();
    bodies.emplace(go, std::move(entry));
    bodyOrder.push_back(raw);
    return raw;
  }

  // May free `b`, so callers must not touch it afterwards. The order vector is cleaned first,
  // while the pointer is still valid.
  void DropBodyIfUnused(BodyEntry* b) {
    if (b->rb || !b->colliders.empty()) return;
    world.DestroyBody(b->body);
    std::erase(bodyOrder, b);
    bodies.erase(b->object);
  }

  // Has to run while c.body is still the body that holds the fixtures. Box2D recomputes the body's
  // mass from densities when fixtures come or go, so callers finish with UpdateMass.
  void DestroyFixtures(ColliderEntry& c) {
    for (b2Fixture* f : c.fixtures) c.body->body->DestroyFixture(f);
    c.fixtures.clear();
  }

  // Replaces the collider's fixtures with ones built from its current outline. The map is taken
  // against body->synced, the pose the body was last placed at, not against a fresh reading of the
  // body's object.
  void BuildFixtures(ColliderEntry& c) {
    DestroyFixtures(c);
    std::vector<ColliderShape2D> shapes;
    c.collider->BuildShapes(shapes);
    c.map = MapInto(c.body->synced, ReadPose(c.collider->transform()));
    const ShapeMap& pose = c.map;
    b2FixtureDef def;
    // The value itself does not matter for the final weight, since UpdateMass rescales the total;
    // being equal for all fixtures, it spreads the weight by area.
    def.density = 1;
    def.friction = 0.4f;
    def.restitution = 0;
    def.isSensor = c.collider->isTrigger();
    def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    for (const ColliderShape2D& s : shapes) {
      switch (s.kind) {
        case ColliderShape2D::Kind::Circle: {
          if (s.points.empty()) break;
          float r = std::fabs(s.radius) * pose.MaxAxisScale();
          Vector2 centre = pose.Apply(s.points[0]);
          // Written as a negation so that a NaN radius is rejected along with one too small.
          if (!(r > 1e-5f) || !std::isfinite(r) || !std::isfinite(centre.x) ||
              !std::isfinite(centre.y))
            break;
          b2CircleShape circle;
          circle.m_p = ToB2(centre);
          circle.m_radius = r;
          def.shape = &circle;
          // CreateFixture copies the shape, so the local one may go out of scope.
          c.fixtures.push_back(c.body->body->CreateFixture(&def));
          break;
        }
        case ColliderShape2D::Kind::Polygon: {
          std::vector<Vector2> pts;
          for (Vector2 p : s.points) pts.push_back(pose.Apply(p));
          // A mirror turns the winding; Box2D wants each piece convex and counter-clockwise.
          for (auto& piece : polygon2d::ConvexPieces(pts, b2_maxPolygonVertices)) {
            if (!PolygonIsUsable(piece)) continue;
            // A fixed array is enough because PolygonIsUsable has turned away pieces with more
            // corners than this.
            b2Vec2 v[b2_maxPolygonVertices];
            for (size_t i = 0; i < piece.size(); ++i) v[i] = ToB2(piece[i]);
            b2PolygonShape poly;
            poly.Set(v, static_cast<int32>(piece.size()));
            def.shape = &poly;
            c.fixtures.push_back(c.body->body->CreateFixture(&def));
          }
          break;
        }
        case ColliderShape2D::Kind::Edge: {
          if (s.points.size() < 2) break;
          Vector2 a = pose.Apply(s.points[0]), b = pose.Apply(s.points[1]);
          // Drops segments no longer than 1e-5 units. Adding the coordinates checks all four at
          // once, as any infinity or NaN carries through to the sum.
          if (!((b - a).sqrMagnitude() > 1e-10f) || !std::isfinite(a.x + a.y + b.x + b.y)) break;
          b2EdgeShape edge;
          edge.SetTwoSided(ToB2(a), ToB2(b));
          def.shape = &edge;
          c.fixtures.push_back(c.body->body->CreateFixture(&def));
          break;
        }
      }
    }
  }

  // Box2D welds corners closer than half its slop and needs a real area; a piece that fails
  // either (an object scaled to nothing) is left out instead of tripping its checks.
  static bool PolygonIsUsable(const std::vector<Vector2>& piece) {
    if (piece.size() < 3 || piece.size() > static_cast<size_t>(b2_maxPolygonVertices)) return false;
    const float weld = 0.5f * b2_linearSlop;
    std::vector<Vector2> unique;
    for (Vector2 p : piece) {
      bool dup = false;
      // Mirrors Box2D's own welding test, so what is left in `unique` is what Box2D would keep. A
      // triangle shrunk below the weld distance comes down to one corner and is rejected.
      for (Vector2 q : unique) dup = dup || (p - q).sqrMagnitude() < weld * weld;
      if (!dup) unique.push_back(p);
    }
    if (unique.size() < 3) return false;
    return polygon2d::ConvexHull(unique).size() >= 3 &&
           std::fabs(polygon2d::SignedArea2(unique)) > 1e-6f;
  }

  // Brings the body in line with its Rigidbody2D, or makes it static when it has none. The mass
  // comes last because both SetType and SetFixedRotation make Box2D recompute it from the shapes.
  void ApplyBodySettings(BodyEntry& b) {
    Rigidbody2D* rb = b.rb;
    b2BodyType type = b2_staticBody;
    if (rb) {
      switch (rb->bodyType()) {
        case RigidbodyType2D::Dynamic:
          type = b2_dynamicBody;
          break;
        case RigidbodyType2D::Kinematic:
          type = b2_kinematicBody;
          break;
        case RigidbodyType2D::Static:
          type = b2_staticBody;
          break;
      }
    }
    // SetType discards the body's contacts, so it is called only for a real change.
    if (b.body->GetType() != type) b.body->SetType(type);
    if (rb) {
      b.body->SetGravityScale(rb->gravityScale());
      b.body->SetFixedRotation(rb->freezeRotation());
    }
    UpdateMass(b);
    b.body->SetAwake(true);
  }

  // Bodies weigh what their Rigidbody2D says; the shapes only decide where the weight sits.
  void UpdateMass(BodyEntry& b) {
    if (b.body->GetType() != b2_dynamicBody || !b.rb) return;
    b.body->ResetMassData();
    b2MassData md;
    b.body->GetMassData(&md);
    // Box2D turns a mass of zero or less into 1; the floor keeps a nearly weightless body light
    // instead.
    float mass = std::max(b.rb->mass(), 1e-4f);
    if (md.mass > 0) {
      // Inertia grows in proportion to mass for a fixed shape. A 2 by 1 box weighs 2 at density 1;
      // with a Rigidbody2D mass of 5 the factor is 2.5 for both.
      float f = mass / md.mass;
      md.I *= f;
      md.mass = mass;
    } else {
      // Shapes without area, such as edges, give no weight to distribute. The mass then sits at
      // the body's origin with a made-up inertia, 0.4 for a mass of 4, so that the body can still
      // turn.
      md.mass = mass;
      md.center = b2Vec2(0, 0);
      md.I = mass * 0.1f;
    }
    if (b.rb->freezeRotation()) md.I = 0;
    b.body->SetMassData(&md);
  }

  // Moves the body only if its transform has changed since the last placement or write-back, which
  // means something other than this system moved it. That holds for dynamic bodies too, and their
  // velocity is kept.
  void Sync(BodyEntry& b) {
    Pose2D now = ReadPose(b.object->transform());
    if (!now.SameMotion(b.synced)) {
      b.synced = now;
      b.body->SetTransform(ToB2(now.position), now.angle);
      b.syncedBodyAngle = now.angle;
      // Recorded so that WriteBack does not mistake this placement for movement by Box2D.
      b.lastBodyPosition = b.body->GetPosition();
      b.lastBodyAngle = b.body->GetAngle();
    }
    bool reshaped = false;
    for (ColliderEntry* c : b.colliders) {
      const Transform* t = c->collider->transform();
      // Uses the fresh pose for a collider on the body's own object, so a change of scale alone is
      // noticed: going from scale 1 to 2 in x alters the map though the body did not move.
      // Children that move along with the body keep their map and are not rebuilt.
      ShapeMap m = MapInto(b.synced, t == b.object->transform() ? now : ReadPose(t));
      if (m.Same(c->map)) continue;
      BuildFixtures(*c);
      reshaped = true;
    }
    if (reshaped) UpdateMass(b);
  }

  // The object whose body a collider belongs to: the nearest object up its hierarchy with an
  // enabled Rigidbody2D, else its own object (a static body of its own).
  GameObject* OwnerFor(const Collider2D* c) const {
    for (Transform* t = c->transform(); t; t = t->parent()) {
      auto it = bodies.find(t->gameObject());
      if (it != bodies.end() && it->second->rb) return t->gameObject();
    }
    return c->gameObject();
  }

  // Order matters: the fixtures go while c.body is still the old body, the new ones are built
  // after it points to the new one, and the old body is dropped last because that may free it.
  void MoveCollider(ColliderEntry& c, GameObject* owner) {
    BodyEntry* old = c.body;
    DestroyFixtures(c);
    std::erase(old->colliders, &c);
    BodyEntry* nb = BodyFor(owner, true);
    c.body = nb;
    nb->colliders.push_back(&c);
    BuildFixtures(c);
    UpdateMass(*nb);
    UpdateMass(*old);
    DropBodyIfUnused(old);
  }

  // Rigid bodies come and go and objects change parents; colliders follow them.
  void Reattach() {
    for (ColliderEntry* c : colliderOrder) {
      GameObject* owner = OwnerFor(c->collider);
      if (owner != c->body->object) MoveCollider(*c, owner);
    }
  }

  void SyncAll() {
    // Reattaching can create and drop bodies, which changes bodyOrder, so it must be finished
    // before the loop over that vector starts.
    Reattach();
    for (BodyEntry* b : bodyOrder) Sync(*b);
  }

  // Bodies that Box2D moves hand their pose back to their transforms.
  void WriteBack() {
    for (BodyEntry* b : bodyOrder) {
      if (b->body->GetType() == b2_staticBody) continue;
      b2Vec2 p = b->body->GetPosition();
      float angle = b->body->GetAngle();
      if (p == b->lastBodyPosition && angle == b->lastBodyAngle) continue;
      b->lastBodyPosition = p;
      b->lastBodyAngle = angle;
      Transform* t = b->object->transform();
      Vector3 old = t->position();
      // Box2D knows nothing of depth, so the object's z is kept; the topmost order depends on it.
      t->SetPosition({p.x, p.y, old.z});
      // Only the change of angle is applied, about the world's z axis, so a tilt or a mirror's
      // half turn in the transform survives. From 0.5 to 0.6 radians the transform turns by about
      // 5.7 degrees.
      float turn = angle - b->syncedBodyAngle;
      if (turn != 0)
        t->SetRotation(Quaternion::AngleAxis(turn * kRad2Deg, Vector3::forward()) * t->rotation());
      // Read back rather than copied, so the next Sync sees no difference and does not place the
      // body again.
      b->synced = ReadPose(t);
      b->syncedBodyAngle = angle;
    }
  }

  bool Registered(const Collider2D* c) const { return colliders.contains(c); }

  // Delivers one trigger callback to every live, enabled behaviour on `self`'s object.
  void Deliver(Collider2D* self, Collider2D* other, int kind) {
    GameObject* go = self->gameObject();
    if (!go || go->IsDestroyRequested() || !go->activeInHierarchy()) return;
    // A scene that is unloading tears its objects down in no useful order; nothing in it
    // should hear about contacts ending on the way.
    if (go->scene() && !go->scene()->isLoaded()) return;
    // The list is copied first because a handler may add or remove components while the loop runs.
    std::vector<Ref<Component>> targets;
    for (auto& c : go->components())
      if (c->IsBehaviour()) targets.emplace_back(c.get());
    // Plain pointers could dangle after a handler destroys one of the two colliders; these let the
    // loop notice and stop.
    Ref<Collider2D> otherRef(other), selfRef(self);
    for (auto& r : targets) {
      Component* c = r.get();
      if (!c || !otherRef || !selfRef) return;
      // Checked per behaviour at the time of its turn, since an earlier handler may have disabled
      // it or asked for its destruction.
      if (c->IsDestroyRequested() || !c->isActiveAndEnabled()) continue;
      switch (kind) {
        case 0:
          c->OnTriggerEnter2D(other);
          break;
        case 1:
          c->OnTriggerStay2D(other);
          break;
        default:
          c->OnTriggerExit2D(other);
          break;
      }
    }
  }

  // Holds references and the pair's key instead of entries, because a handler can cause entries to
  // be freed before the event's turn comes.
  struct TriggerEvent {
    Ref<Collider2D> self, other;
    PairKey key;
    int kind;  // 0 enter, 1 stay, 2 exit
  };

  // Finds this step's overlaps, compares them with the previous set and sends the callbacks. Body
  // types are not looked at, so two static objects trigger each other as well.
  void UpdateTriggers() {
    std::map<PairKey, TriggerPair> now;
    for (ColliderEntry* c : colliderOrder) {
      if (!c->collider->isTrigger()) continue;
      for (b2Fixture* f : c->fixtures) {
        struct Query : public b2QueryCallback {
          Impl* self;
          ColliderEntry* c;
          b2Fixture* f;
          std::map<PairKey, TriggerPair>* now;
          bool ReportFixture(b2Fixture* g) override {
            ColliderEntry* o = EntryOf(g);
            // Colliders on one body never trigger each other, the parts of a compound object
            // included.
            if (!o || o == c || o->body == c->body) return true;
            PairKey key = MakeKey(c->collider, o->collider);
            // Two triggers find each other from both sides, and a collider may have several
            // fixtures; the first hit settles the pair. Leaving out an ignored pair is what makes
            // a lasting overlap end with an exit.
            if (now->contains(key) || self->ignored.contains(key)) return true;
            if (!FixturesOverlap(f, g)) return true;
            bool cFirst = c->collider->GetInstanceID() < o->collider->GetInstanceID();
            (*now)[key] = cFirst ? TriggerPair{c, o} : TriggerPair{o, c};
            return true;
          }
        } query;
        query.self = this;
        query.c = c;
        query.f = f;
        query.now = &now;
        // The box query only gathers candidates; ReportFixture makes the exact test and returns
        // true to go on to the next one.
        world.QueryAABB(&query, f->GetAABB(0));
      }
    }
    // Exits are queued ahead of enters and stays, and each pair yields two events, one for each
    // side.
    std::vector<TriggerEvent> events;
    for (auto& [key, pair] : triggerPairs)
      if (!now.contains(key)) {
        events.push_back({pair.a->ref, pair.b->ref, key, 2});
        events.push_back({pair.b->ref, pair.a->ref, key, 2});
      }
    for (auto& [key, pair] : now) {
      // Known from the last step means stay (1), otherwise enter (0).
      int kind = triggerPairs.contains(key) ? 1 : 0;
      events.push_back({pair.a->ref, pair.b->ref, key, kind});
      events.push_back({pair.b->ref, pair.a->ref, key, kind});
    }
    // Stored before delivery, so that a handler that disables a collider makes Remove work on the
    // new set and end the right pairs.
    triggerPairs = std::move(now);
    // Handlers may disable, destroy or move anything; every event is checked again just
    // before it is delivered.
    for (auto& e : events) {
      Collider2D* self = e.self.get();
      Collider2D* other = e.other.get();
      if (!self || !other) continue;
      // Remove has already sent the exit for such a pair, so a late enter or stay would arrive out
      // of order. Exits are exempt, as their pairs are no longer in the set by definition.
      if (e.kind != 2 && !triggerPairs.contains(e.key)) continue;  // ended by a handler
      Deliver(self, other, e.kind);
    }
  }

  // Takes a collider out of the world and, if asked, sends exits for the overlaps it was part of.
  // An unregistered collider is ignored.
  void Remove(Collider2D* c, bool notify) {
    auto it = colliders.find(c);
    if (it == colliders.end()) return;
    ColliderEntry* e = it->second.get();
    std::vector<Ref<Collider2D>> ended;
    for (auto p = triggerPairs.begin(); p != triggerPairs.end();) {
      if (p->second.a == e || p->second.b == e) {
        // The partners are kept as references because the pair is erased here and `e` is freed
        // below, before the exits go out.
        ended.push_back(p->second.a == e ? p->second.b->ref : p->second.a->ref);
        p = triggerPairs.erase(p);
      } else {
        ++p;
      }
    }
    // Saved because erasing the map entry frees `e`. Dropping the body comes last since it may
    // free `b` in turn.
    BodyEntry* b = e->body;
    DestroyFixtures(*e);
    std::erase(b->colliders, e);
    std::erase(colliderOrder, e);
    colliders.erase(it);
    UpdateMass(*b);
    DropBodyIfUnused(b);
    if (!notify) return;
    Ref<Collider2D> selfRef(c);
    // By now the bookkeeping is complete, so handlers may call back into the system. Either
    // collider can vanish during a callback, hence the fresh lookups and the check between the two
    // deliveries.
    for (auto& r : ended) {
      if (Collider2D* other = r.get()) Deliver(other, c, 2);
      if (!selfRef) return;
      if (Collider2D* other = r.get()) Deliver(c, other, 2);
    }
  }
};

Physics2DSystem::Physics2DSystem() : impl_(std::make_unique<Impl>()) {}
Physics2DSystem::~Physics2DSystem() = default;

// Creates the system on first use; returns null only when no runtime is current.
Physics2DSystem* Physics2DSystem::Get() {
  Runtime* rt = Runtime::Current();
  if (!rt) return nullptr;
  if (auto* s = rt->GetSystem<Physics2DSystem>()) return s;
  return rt->AddSystem(std::make_unique<Physics2DSystem>());
}

// Looks without creating, for calls that have nothing to do when no physics exists yet.
Physics2DSystem* Physics2DSystem::Find() {
  Runtime* rt = Runtime::Current();
  return rt ? rt->GetSystem<Physics2DSystem>() : nullptr;
}

void Physics2DSystem::FixedStep(Runtime&, float dt) {
  Step(dt);
}

void Physics2DSystem::Step(float dt) {
  // The negated test turns away NaN as well as zero and negative steps.
  if (!(dt > 0)) return;
  // The order is part of the contract: game moves go in, Box2D solves, results come out, and only
  // then do trigger handlers run. They see up-to-date transforms and may create or destroy bodies,
  // which Box2D forbids during its own step.
  impl_->SyncAll();
  impl_->world.Step(dt, 8, 3);
  impl_->WriteBack();
  impl_->UpdateTriggers();
}

Vector2 Physics2DSystem::gravity() const {
  return FromB2(impl_->world.GetGravity());
}

void Physics2DSystem::SetGravity(Vector2 g) {
  impl_->world.SetGravity(ToB2(g));
}

// Registers a collider and builds its fixtures on the owning body. Registering twice does nothing.
void Physics2DSystem::AddCollider(Collider2D* c) {
  if (!c || !c->gameObject() || impl_->Registered(c)) return;
  BodyEntry* b = impl_->BodyFor(impl_->OwnerFor(c), true);
  auto entry = std::make_unique<ColliderEntry>();
  entry->collider = c;
  entry->ref = c;
  entry->body = b;
  ColliderEntry* raw = entry.get();
  impl_->colliders.emplace(c, std::move(entry));
  impl_->colliderOrder.push_back(raw);
  b->colliders.push_back(raw);
  impl_->Sync(*b);
  // Sync alone is not enough: a new entry starts with the identity map, so a collider whose real
  // map is the identity looks unchanged to it and would get no fixtures.
  impl_->BuildFixtures(*raw);
  impl_->UpdateMass(*b);
}

void Physics2DSystem::RemoveCollider(Collider2D* c) {
  impl_->Remove(c, true);
}

// For a change of the outline or trigger flag, which the map comparison in Sync cannot see. A
// collider that is not registered needs nothing, as AddCollider reads its current state.
void Physics2DSystem::ColliderChanged(Collider2D* c) {
  auto it = impl_->colliders.find(c);
  if (it == impl_->colliders.end()) return;
  impl_->BuildFixtures(*it->second);
  impl_->UpdateMass(*it->second->body);
}

// For a collider that is going away for good: no callbacks are sent, and ignore rules naming its
// id are dropped too, which RemoveCollider leaves in place.
void Physics2DSystem::ForgetCollider(const Collider2D* c) {
  impl_->Remove(const_cast<Collider2D*>(c), false);
  int id = c->GetInstanceID();
  std::erase_if(impl_->ignored, [id](const PairKey& k) { return k.first == id || k.second == id; });
}

void Physics2DSystem::AddRigidbody(Rigidbody2D* rb) {
  if (!rb || !rb->gameObject()) return;
  BodyEntry* b = impl_->BodyFor(rb->gameObject(), true);
  if (b->rb == rb) return;
  b->rb = rb;
  // Colliders on this object and below it may now belong to this body, so they are brought over
  // before the mass is worked out.
  impl_->Reattach();
  impl_->Sync(*b);
  impl_->ApplyBodySettings(*b);
  // Velocities come after the settings because Box2D ignores them on a static body, which a new
  // one still is until its type is set. The component keeps degrees per second, Box2D radians.
  b->body->SetLinearVelocity(ToB2(rb->velocity_));
  b->body->SetAngularVelocity(rb->angularVelocity_ * kDeg2Rad);
}

void Physics2DSystem::RemoveRigidbody(Rigidbody2D* rb) {
  if (!rb || !rb->gameObject()) return;
  BodyEntry* b = impl_->BodyFor(rb->gameObject(), false);
  if (!b || b->rb != rb) return;
  // Saved on the component before the body turns static and loses them, so that AddRigidbody can
  // restore them later.
  rb->velocity_ = FromB2(b->body->GetLinearVelocity());
  rb->angularVelocity_ = b->body->GetAngularVelocity() * kRad2Deg;
  // Cleared before Reattach, so that OwnerFor no longer picks this body for the colliders.
  b->rb = nullptr;
  b->body->SetLinearVelocity(b2Vec2(0, 0));
  b->body->SetAngularVelocity(0);
  impl_->ApplyBodySettings(*b);
  GameObject* go = rb->gameObject();
  impl_->Reattach();  // may hand this body's colliders to a rigid body further up
  // Looked up again because Reattach may already have freed `b` when its last collider moved away.
  if (BodyEntry* left = impl_->BodyFor(go, false)) impl_->DropBodyIfUnused(left);
}

void Physics2DSystem::RigidbodyChanged(Rigidbody2D* rb) {
  if (!rb || !rb->gameObject()) return;
  BodyEntry* b = impl_->BodyFor(rb->gameObject(), false);
  if (b && b->rb == rb) impl_->ApplyBodySettings(*b);
}

bool Physics2DSystem::IsRegistered(const Collider2D* c) const {
  return impl_->Registered(c);
}

bool Physics2DSystem::ColliderContains(const Collider2D* c, Vector2 world) const {
  auto it = impl_->colliders.find(c);
  if (it == impl_->colliders.end()) return false;
  // Syncs just this collider's body, and does so before reading the fixtures, since the sync may
  // replace them. Unlike SyncAll it does not reattach colliders.
  impl_->Sync(*it->second->body);
  for (b2Fixture* f : it->second->fixtures)
    if (f->TestPoint(ToB2(world))) return true;
  return false;
}

namespace {
// Yields the body only if `rb` is the one registered on it. The accessors below return false when
// this gives null, which tells the caller that the world holds no state for that Rigidbody2D.
BodyEntry* RigidbodyBody(const std::unordered_map<const GameObject*, std::unique_ptr<BodyEntry>>& m,
                         const Rigidbody2D* rb) {
  if (!rb || !rb->gameObject()) return nullptr;
  auto it = m.find(rb->gameObject());
  return (it != m.end() && it->second->rb == rb) ? it->second.get() : nullptr;
}
}  // namespace

bool Physics2DSystem::GetVelocity(const Rigidbody2D* rb, Vector2& linear, float& angularDeg) const {
  BodyEntry* b = RigidbodyBody(impl_->bodies, rb);
  if (!b) return false;
  linear = FromB2(b->body->GetLinearVelocity());
  angularDeg = b->body->GetAngularVelocity() * kRad2Deg;
  return true;
}

bool Physics2DSystem::SetVelocity(const Rigidbody2D* rb, Vector2 linear, float angularDeg) {
  BodyEntry* b = RigidbodyBody(impl_->bodies, rb);
  if (!b) return false;
  b->body->SetLinearVelocity(ToB2(linear));
  b->body->SetAngularVelocity(angularDeg * kDeg2Rad);
  return true;
}

bool Physics2DSystem::ApplyForce(const Rigidbody2D* rb, Vector2 force, bool impulse) {
  BodyEntry* b = RigidbodyBody(impl_->bodies, rb);
  if (!b) return false;
  // Returns true because the body exists and the call is dealt with, even though nothing moves.
  if (b->body->GetType() != b2_dynamicBody) return true;  // only dynamic bodies take forces
  // An impulse changes the velocity at once, 10 on a mass of 2 adding 5; a force is gathered up
  // and acts during the next step.
  if (impulse)
    b->body->ApplyLinearImpulseToCenter(ToB2(force), true);
  else
    b->body->ApplyForceToCenter(ToB2(force), true);
  return true;
}

bool Physics2DSystem::GetPosition(const Rigidbody2D* rb, Vector2& pos) const {
  BodyEntry* b = RigidbodyBody(impl_->bodies, rb);
  if (!b) return false;
  pos = FromB2(b->body->GetPosition());
  return true;
}

void Physics2DSystem::SyncTransforms() {
  impl_->SyncAll();
}

namespace {
// Smaller z first, then the later created: at z 0, 0 and -1 with ids 4, 9 and 2 the order is 2, 9,
// 4.
void SortTopmost(std::vector<Collider2D*>& v) {
  std::stable_sort(v.begin(), v.end(), [](Collider2D* a, Collider2D* b) {
    float za = a->transform()->position().z, zb = b->transform()->position().z;
    if (za != zb) return za < zb;
    return a->creationOrder() > b->creationOrder();
  });
}
}  // namespace

std::vector<Collider2D*> Physics2DSystem::OverlapPointAll(Vector2 world, int layerMask) {
  impl_->SyncAll();
  struct Query : public b2QueryCallback {
    b2Vec2 p;
    int mask;
    std::vector<Collider2D*> out;
    bool ReportFixture(b2Fixture* f) override {
      ColliderEntry* e = Impl::EntryOf(f);
      if (!e || !LayerMatches(e->collider->gameObject(), mask) || !f->TestPoint(p)) return true;
      // A collider cut into several pieces can report more than once for one point, so it is added
      // only if new.
      if (std::find(out.begin(), out.end(), e->collider) == out.end()) out.push_back(e->collider);
      return true;
    }
  } q;
  q.p = ToB2(world);
  q.mask = layerMask;
  b2AABB box;
  // The tree is searched by box, so the point gets a tiny one; TestPoint has the final word.
  box.lowerBound = q.p - b2Vec2(1e-4f, 1e-4f);
  box.upperBound = q.p + b2Vec2(1e-4f, 1e-4f);
  impl_->world.QueryAABB(&q, box);
  SortTopmost(q.out);
  return q.out;
}

std::vector<Collider2D*> Physics2DSystem::OverlapCircleAll(Vector2 centre, float radius,
                                                           int layerMask) {
  impl_->SyncAll();
  radius = std::max(radius, 0.0f);
  b2CircleShape circle;
  // A negative radius counts as zero, and zero is raised to a speck so that the query still has a
  // circle to test with.
  circle.m_radius = std::max(radius, 1e-5f);
  b2Transform xf;
  xf.Set(ToB2(centre), 0);
  struct Query : public b2QueryCallback {
    const b2CircleShape* circle;
    b2Transform xf;
    int mask;
    std::vector<Collider2D*> out;
    bool ReportFixture(b2Fixture* f) override {
      ColliderEntry* e = Impl::EntryOf(f);
      if (!e || !LayerMatches(e->collider->gameObject(), mask)) return true;
      if (std::find(out.begin(), out.end(), e->collider) != out.end()) return true;
      b2DistanceInput in;
      in.proxyA.Set(circle, 0);
      in.proxyB.Set(f->GetShape(), 0);
      // Takes off the polygon skin, so the result follows the outline as FixturesOverlap does.
      if (f->GetType() != b2Shape::e_circle) in.proxyB.m_radius = 0;
      in.transformA = xf;
      in.transformB = f->GetBody()->GetTransform();
      in.useRadii = true;
      b2SimplexCache cache;
      cache.count = 0;
      b2DistanceOutput o;
      b2Distance(&o, &cache, &in);
      // With radius 1, a box whose near side is 1.5 from the centre leaves a distance of 0.5 and
      // is no hit; at 0.9 the distance is 0 and it is.
      if (o.distance < 10.0f * b2_epsilon) out.push_back(e->collider);
      return true;
    }
  } q;
  q.circle = &circle;
  q.xf = xf;
  q.mask = layerMask;
  b2AABB box;
  box.lowerBound = ToB2(centre) - b2Vec2(circle.m_radius, circle.m_radius);
  box.upperBound = ToB2(centre) + b2Vec2(circle.m_radius, circle.m_radius);
  impl_->world.QueryAABB(&q, box);
  SortTopmost(q.out);
  return q.out;
}

RaycastHit2D Physics2DSystem::Raycast(Vector2 origin, Vector2 direction, float distance,
                                      int layerMask) {
  RaycastHit2D hit;
  Vector2 d = direction.normalized();
  // A ray needs a direction, a distance that is neither negative nor NaN, and a finite start;
  // otherwise the empty hit is returned.
  if (d.sqrMagnitude() == 0 || !(distance >= 0) || !std::isfinite(origin.x) ||
      !std::isfinite(origin.y))
    return hit;
  // Box2D does not report rays that start inside a shape.
  std::vector<Collider2D*> inside = OverlapPointAll(origin, layerMask);
  // Distance and fraction stay 0 for such a hit. The overlap query has also synced the world,
  // which the cast below relies on.
  if (!inside.empty()) {
    hit.collider = inside.front();
    hit.point = origin;
    hit.normal = -d;
    return hit;
  }
  // Box2D needs a finite end; the game's scenes are a few dozen units across.
  constexpr float kFar = 1e5f;
  float length = std::min(distance, kFar);
  // A distance of 0 can still hit what surrounds the origin, but there is no segment left to cast.
  if (length <= 0) return hit;
  struct Cast : public b2RayCastCallback {
    int mask;
    ColliderEntry* best = nullptr;
    b2Vec2 point, normal;
    float fraction = 1;
    float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float frac) override {
      ColliderEntry* e = Impl::EntryOf(f);
      // Returning -1 makes Box2D skip this fixture and carry on with the ray unchanged.
      if (!e || !LayerMatches(e->collider->gameObject(), mask)) return -1;
      best = e;
      point = p;
      normal = n;
      fraction = frac;
      // Cuts the ray at this hit. Box2D reports fixtures in no set order, but after the cut only
      // nearer ones can follow, so the last one stored is the nearest.
      return frac;
    }
  } cast;
  cast.mask = layerMask;
  impl_->world.RayCast(&cast, ToB2(origin), ToB2(origin + d * length));
  if (!cast.best) return hit;
  hit.collider = cast.best->collider;
  hit.point = FromB2(cast.point);
  hit.normal = FromB2(cast.normal);
  // Box2D's fraction refers to the clamped length, the result's to the distance asked for. With
  // distance 200000 the cast is 100000 long; a hit halfway is at 50000 and gives fraction 0.25. An
  // endless ray gives 0.
  hit.distance = cast.fraction * length;
  hit.fraction = std::isfinite(distance) && distance > 0 ? hit.distance / distance : 0;
  return hit;
}

// Changes the rule for a pair whether or not its colliders are registered, so it can be set up
// before they are enabled. An ongoing trigger overlap is left for the next UpdateTriggers to end.
void Physics2DSystem::IgnoreCollision(Collider2D* a, Collider2D* b, bool ignore) {
  if (!a || !b || a == b) return;
  PairKey key = MakeKey(a, b);
  if (ignore)
    impl_->ignored.insert(key);
  else
    impl_->ignored.erase(key);
  // Box2D only looks at its filter again when told to.
  for (Collider2D* c : {a, b}) {
    auto it = impl_->colliders.find(c);
    if (it == impl_->colliders.end()) continue;
    for (b2Fixture* f : it->second->fixtures) f->Refilter();
  }
}

bool Physics2DSystem::GetIgnoreCollision(const Collider2D* a, const Collider2D* b) const {
  if (!a || !b) return false;
  return impl_->ignored.contains(MakeKey(a, b));
}

int Physics2DSystem::triggerPairCount() const {
  return static_cast<int>(impl_->triggerPairs.size());
}

int Physics2DSystem::bodyCount() const {
  return static_cast<int>(impl_->bodyOrder.size());
}

}  // namespace platform
