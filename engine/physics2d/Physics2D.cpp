/*
 * Bridges the engine's 2D colliders and bodies to a Box2D world. Setters store values and mark
 * colliders dirty or push the change straight to the live Box2D object, while shapes are built
 * later from the transforms. A step runs in a fixed order: transforms and pending edits go into
 * Box2D, the solver runs, poses of awake dynamic bodies come back, touches are gathered and merged
 * per collider pair, and events are delivered last. Queries first bring Box2D up to date the same
 * way. Box2D user data holds raw pointers to colliders and bodies, so both must leave the world
 * before they are freed.
 */
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/core/math/Mathf.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/world/World.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2DWorld.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace engine {

namespace {

// Also the value that unloading a scene restores, so gravity set by one scene does not carry into
// the next.
const Vector2 kDefaultGravity{0, -9.81f};

// Guards the setters and queries: one NaN or infinity handed to the solver would spread to
// whatever the body touches.
bool Finite(const Vector2& v) { return std::isfinite(v.x) && std::isfinite(v.y); }
b2Vec2 ToB2(const Vector2& v) { return {v.x, v.y}; }
Vector2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }
// Counter-clockwise for positive angles: (1, 0) turned by pi/2 becomes (0, 1).
Vector2 Rotate(const Vector2& v, float radians) {
  const float c = std::cos(radians), s = std::sin(radians);
  return {c * v.x - s * v.y, s * v.x + c * v.y};
}
Vector2 Scale(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }

Vector2 PlanePosition(const Transform* t) { return t->Position().XY(); }
// Transforms speak degrees and Box2D radians; the conversion happens here on the way in and in
// WriteBack on the way out.
float PlaneAngle(const Transform* t) { return t->EulerAngles().z * Mathf::Deg2Rad; }
// The sign of the scale is dropped, so a mirrored object still gives positive radii and half
// sizes.
Vector2 PlaneScale(const Transform* t) {
  const Vector3 s = t->LossyScale();
  return {std::fabs(s.x), std::fabs(s.y)};
}

// Build stores the collider's address in the fixture definition; this reads it back, so the
// pointer holds as long as Unbuild destroys the fixtures before the collider goes.
Collider2D* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

// Logs and returns the condition itself, so a caller can test and leave in one line. The old value
// stays in place when a setter refuses.
bool Refuse(bool bad, const char* message) {
  if (bad) Logger::Current().Error(message);
  return bad;
}

// Walks from the collider's own object up to the root and takes the first active, enabled body. A
// disabled body is passed over, so its colliders fall to an outer one; null means the collider is
// static.
Rigidbody2D* ResolveBody(const Collider2D& c) {
  for (Transform* t = c.GetTransform(); t; t = t->Parent()) {
    for (auto& comp : t->GetGameObject()->Components()) {
      auto* body = dynamic_cast<Rigidbody2D*>(comp.get());
      if (body && body->IsActiveAndEnabled()) return body;
    }
  }
  return nullptr;
}

}  // namespace

// --- colliders ---

Collider2D::~Collider2D() {
  // Covers a collider destroyed while still in the world. RemoveCollider clears world_, so running
  // after OnDisable or OnDestroy does nothing twice.
  if (world_) world_->RemoveCollider(*this);
}

void Collider2D::OnEnable() { World::Current().Get<Physics2DWorld>().AddCollider(*this); }
void Collider2D::OnDisable() {
  if (world_) world_->RemoveCollider(*this);
}
void Collider2D::OnDestroy() {
  if (world_) world_->RemoveCollider(*this);
  // Ignored pairs are dropped here and not in OnDisable, so they survive switching the collider
  // off and on. TryGet may give null, in which case there are no pairs to drop.
  if (auto* w = World::Current().TryGet<Physics2DWorld>()) w->ForgetCollider(*this);
}

// Marks the shapes stale without touching Box2D. Several edits between two steps therefore cost
// one rebuild.
void Collider2D::ShapeChanged() {
  dirty_ = true;
  if (world_) world_->ColliderChanged(*this);
}

void Collider2D::SetIsTrigger(bool trigger) {
  // Setting the same value again must not cost a rebuild, since that would destroy and recreate
  // the fixtures and their contacts.
  if (isTrigger_ == trigger) return;
  isTrigger_ = trigger;
  ShapeChanged();
}

void Collider2D::SetOffset(const Vector2& offset) {
  if (Refuse(!Finite(offset), "Collider2D offset must be finite")) return;
  offset_ = offset;
  ShapeChanged();
}

void Collider2D::SetFriction(float friction) {
  if (Refuse(!std::isfinite(friction) || friction < 0, "Collider2D friction must be finite and not negative")) return;
  friction_ = friction;
  // Friction needs no new shapes, so live fixtures are changed in place. Box2D mixes friction when
  // a contact begins, so contacts that already exist keep their old value.
  for (b2Fixture* f : fixtures_) f->SetFriction(friction);
}

void Collider2D::SetBounciness(float bounciness) {
  if (Refuse(!std::isfinite(bounciness) || bounciness < 0, "Collider2D bounciness must be finite and not negative")) return;
  bounciness_ = bounciness;
  for (b2Fixture* f : fixtures_) f->SetRestitution(bounciness);
}

// CreateFixture clones the shape, which is why callers may point def.shape at a local variable.
// The fixture belongs to the body; fixtures_ just remembers it for later edits and removal.
void Collider2D::AddFixture(b2Body& body, b2FixtureDef& def) { fixtures_.push_back(body.CreateFixture(&def)); }

void CircleCollider2D::SetRadius(float radius) {
  if (Refuse(!std::isfinite(radius) || radius < 0, "CircleCollider2D radius must be finite and not negative")) return;
  radius_ = radius;
  ShapeChanged();
}

void CircleCollider2D::AddShapes(b2Body& body, b2FixtureDef& def, const Vector2& origin, float angle, const Vector2& scale) {
  // A circle cannot be stretched, so the larger axis wins: radius 0.5 under scale (2, 3) gives
  // 1.5.
  const float r = radius_ * std::max(scale.x, scale.y);
  if (r < b2_linearSlop) return;  // too small for the solver: empty
  b2CircleShape circle;
  circle.m_radius = r;
  // The offset is scaled first and turned second, because it is given in the collider's own
  // unscaled axes. The box, polygon and edge shapes keep the same order.
  circle.m_p = ToB2(origin + Rotate(Scale(Offset(), scale), angle));
  def.shape = &circle;
  AddFixture(body, def);
}

void BoxCollider2D::SetSize(const Vector2& size) {
  if (Refuse(!Finite(size) || size.x < 0 || size.y < 0, "BoxCollider2D size must be finite and not negative")) return;
  size_ = size;
  ShapeChanged();
}

void BoxCollider2D::AddShapes(b2Body& body, b2FixtureDef& def, const Vector2& origin, float angle, const Vector2& scale) {
  // SetAsBox takes half extents: size (1, 1) under scale (2, 4) gives (1, 2).
  const Vector2 half = Scale(size_, scale) * 0.5f;
  // A box thinner than the solver's tolerance on either axis leaves the collider without shapes.
  if (half.x < b2_linearSlop || half.y < b2_linearSlop) return;
  b2PolygonShape box;
  box.SetAsBox(half.x, half.y, ToB2(origin + Rotate(Scale(Offset(), scale), angle)), angle);
  def.shape = &box;
  AddFixture(body, def);
}

void PolygonCollider2D::SetPoints(std::vector<Vector2> points) {
  // The whole list is checked before points_ changes, so a refused call leaves the former polygon
  // intact.
  for (const Vector2& p : points) {
    if (Refuse(!Finite(p), "PolygonCollider2D points must be finite")) return;
  }
  points_ = std::move(points);
  ShapeChanged();
}

void PolygonCollider2D::AddShapes(b2Body& body, b2FixtureDef& def, const Vector2& origin, float angle, const Vector2& scale) {
  std::vector<Vector2> clean = EdgeCollider2D::CleanPoints(points_);
  // A list that repeats its first point at the end to close the outline is accepted; CleanPoints
  // compares neighbours alone and would leave that last point in.
  if (clean.size() > 2 && (clean.front() - clean.back()).SqrMagnitude() <= b2_linearSlop * b2_linearSlop) clean.pop_back();
  // Shoelace sum, which is twice the signed area. The default unit square gives four terms of 0.5,
  // so 2. The sign depends on the winding, hence fabs below, and collinear points sum to about 0.
  float area = 0;
  for (size_t i = 0; i < clean.size(); ++i) {
    const Vector2& p = clean[i];
    const Vector2& q = clean[(i + 1) % clean.size()];
    area += p.x * q.y - q.x * p.y;
  }
  // The size tests also protect the fixed vertices array below, which holds b2_maxPolygonVertices
  // entries.
  if (clean.size() < 3 || clean.size() > static_cast<size_t>(b2_maxPolygonVertices) || std::fabs(area) < 1e-4f) {
    Logger::Current().Error("PolygonCollider2D needs 3 to " + std::to_string(b2_maxPolygonVertices) +
                            " distinct points around an area ('" + Name() + "'); it stays empty");
    return;
  }
  b2Vec2 vertices[b2_maxPolygonVertices];
  for (size_t i = 0; i < clean.size(); ++i) vertices[i] = ToB2(origin + Rotate(Scale(clean[i] + Offset(), scale), angle));
  b2PolygonShape polygon;
  // Set builds the convex hull of the points, so either winding works and a dent in the outline is
  // filled.
  polygon.Set(vertices, static_cast<int32>(clean.size()));
  def.shape = &polygon;
  AddFixture(body, def);
}

std::vector<Vector2> EdgeCollider2D::CleanPoints(std::span<const Vector2> points) {
  std::vector<Vector2> clean;
  CleanPoints(points, clean);
  return clean;
}

// Each point is compared with the last one kept, not with its predecessor in the input. With a
// tolerance of 0.005, x values 0, 0.004, 0.008 keep 0 and 0.008, so a slow run of tiny steps is
// thinned instead of vanishing. `out` is cleared first and so must not be the storage behind
// `points`.
void EdgeCollider2D::CleanPoints(std::span<const Vector2> points, std::vector<Vector2>& out) {
  out.clear();
  out.reserve(points.size());
  for (const Vector2& p : points) {
    if (!Finite(p)) continue;
    if (!out.empty() && (p - out.back()).SqrMagnitude() <= b2_linearSlop * b2_linearSlop) continue;
    out.push_back(p);
  }
}

void EdgeCollider2D::SetPoints(std::span<const Vector2> points) {
  for (const Vector2& p : points) {
    if (Refuse(!Finite(p), "EdgeCollider2D points must be finite")) return;
  }
  points_.assign(points.begin(), points.end());
  ShapeChanged();
}

// A line of n points has n - 1 segments, so 5 points need room for 4 fixtures. Zero and negative
// counts reserve nothing.
void EdgeCollider2D::Reserve(int n) {
  const size_t room = static_cast<size_t>(n > 0 ? n : 0);
  points_.reserve(room);
  scratch_.reserve(room);
  placed_.reserve(room);
  ReserveShapes(n > 1 ? n - 1 : 0);
}

void EdgeCollider2D::AddShapes(b2Body& body, b2FixtureDef& def, const Vector2& origin, float angle, const Vector2& scale) {
  // The first pass works on local points into scratch_, which is then moved into the body's frame
  // in place. The second pass needs a separate target, since CleanPoints empties its output before
  // reading.
  CleanPoints(points_, scratch_);
  for (Vector2& p : scratch_) p = origin + Rotate(Scale(p + Offset(), scale), angle);
  // Scaling can bring points together again.
  CleanPoints(scratch_, placed_);
  // Written as i + 1 < size so that an empty list does not wrap the unsigned count; zero or one
  // point gives no edges.
  for (size_t i = 0; i + 1 < placed_.size(); ++i) {
    b2EdgeShape edge;
    edge.SetTwoSided(ToB2(placed_[i]), ToB2(placed_[i + 1]));
    def.shape = &edge;
    AddFixture(body, def);
  }
}

// --- bodies ---

Rigidbody2D::~Rigidbody2D() {
  if (world_) world_->DestroyBody(*this);
}

void Rigidbody2D::OnEnable() { World::Current().Get<Physics2DWorld>().AddBody(*this); }
void Rigidbody2D::OnDisable() {
  if (world_) world_->RemoveBody(*this);
}
void Rigidbody2D::OnDestroy() {
  if (world_) world_->DestroyBody(*this);
}

// Pushes the stored settings into the Box2D body. Without a body it does nothing; the fields wait
// until AddBody calls it. It must run again whenever fixtures come or go, because Box2D then
// recomputes the mass.
void Rigidbody2D::Apply() {
  if (!body_) return;
  body_->SetType(type_ == RigidbodyType2D::Dynamic ? b2_dynamicBody
                 : type_ == RigidbodyType2D::Kinematic ? b2_kinematicBody
                                                       : b2_staticBody);
  body_->SetGravityScale(gravityScale_);
  body_->SetLinearDamping(drag_);
  // Starts from the mass the fixtures give, undoing an earlier override, so repeated calls do not
  // compound.
  body_->ResetMassData();
  b2MassData mass;
  body_->GetMassData(&mass);
  if (type_ == RigidbodyType2D::Dynamic && mass.mass > 0) {
    // Density is 1, so mass.mass is the total shape area here. A 2 by 3 box has 6; with mass_ 12
    // the inertia doubles. This line must come before the mass is overwritten, as the ratio needs
    // the old value.
    mass.I *= mass_ / mass.mass;
    mass.mass = mass_;
    body_->SetMassData(&mass);
  }
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
  type_ = type;
  Apply();
}

void Rigidbody2D::SetMass(float mass) {
  if (Refuse(!std::isfinite(mass) || mass <= 0, "Rigidbody2D mass must be finite and positive")) return;
  mass_ = mass;
  Apply();
}

void Rigidbody2D::SetGravityScale(float scale) {
  if (Refuse(!std::isfinite(scale), "Rigidbody2D gravity scale must be finite")) return;
  gravityScale_ = scale;
  Apply();
}

void Rigidbody2D::SetDrag(float drag) {
  if (Refuse(!std::isfinite(drag) || drag < 0, "Rigidbody2D drag must be finite and not negative")) return;
  drag_ = drag;
  Apply();
}

// The live body is the source while it exists. The stored value serves before the body is created
// and after it is destroyed.
Vector2 Rigidbody2D::Velocity() const { return body_ ? FromB2(body_->GetLinearVelocity()) : velocity_; }

void Rigidbody2D::SetVelocity(const Vector2& velocity) {
  if (Refuse(!Finite(velocity), "Rigidbody2D velocity must be finite")) return;
  // Stored even when a body exists; AddBody starts a newly created body from this field.
  velocity_ = velocity;
  if (body_) body_->SetLinearVelocity(ToB2(velocity));
}

float Rigidbody2D::AngularVelocity() const {
  return body_ ? body_->GetAngularVelocity() * Mathf::Rad2Deg : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  if (Refuse(!std::isfinite(degreesPerSecond), "Rigidbody2D angular velocity must be finite")) return;
  angularVelocity_ = degreesPerSecond;
  if (body_) body_->SetAngularVelocity(degreesPerSecond * Mathf::Deg2Rad);
}

Vector2 Rigidbody2D::Position() const { return GetTransform()->Position().XY(); }

// Moves the transform and keeps its z. The Box2D body follows at the next sync, which sees the
// transform's changed flag.
void Rigidbody2D::SetPosition(const Vector2& position) {
  if (Refuse(!Finite(position), "Rigidbody2D position must be finite")) return;
  const Vector3 p = GetTransform()->Position();
  GetTransform()->SetPosition({position.x, position.y, p.z});
}

// A disabled body is not simulated and is not reported as sleeping.
bool Rigidbody2D::IsSleeping() const { return body_ && body_->IsEnabled() && !body_->IsAwake(); }

void Rigidbody2D::AddForce(const Vector2& force, ForceMode2D mode) {
  if (Refuse(!Finite(force), "Rigidbody2D force must be finite") || type_ != RigidbodyType2D::Dynamic) return;
  if (!body_) {
    // Before the body exists, an impulse can be folded into the starting velocity: (10, 0) on mass
    // 2 adds (5, 0). A continuous force has no step to act over and is dropped.
    if (mode == ForceMode2D::Impulse) velocity_ += force / mass_;
    return;
  }
  if (mode == ForceMode2D::Impulse) {
    body_->ApplyLinearImpulseToCenter(ToB2(force), true);
  } else {
    body_->ApplyForceToCenter(ToB2(force), true);
  }
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
  // Unlike an impulse in AddForce, torque without a body is dropped in both modes, since no
  // inertia is known yet.
  if (Refuse(!std::isfinite(torque), "Rigidbody2D torque must be finite") || type_ != RigidbodyType2D::Dynamic || !body_) return;
  if (mode == ForceMode2D::Impulse) {
    body_->ApplyAngularImpulse(torque, true);
  } else {
    body_->ApplyTorque(torque, true);
  }
}

// --- the world ---

class Physics2DWorld::Filter final : public b2ContactFilter {
 public:
  explicit Filter(Physics2DWorld& w) : world_(w) {}
  // Box2D asks this before it makes a contact between two fixtures. A fixture without a collider
  // in its user data collides with nothing.
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    const Collider2D* ca = ColliderOf(a);
    const Collider2D* cb = ColliderOf(b);
    return ca && cb && world_.ShouldCollide(*ca, *cb);
  }

 private:
  Physics2DWorld& world_;
};

Physics2DWorld::Physics2DWorld()
    : filter_(std::make_unique<Filter>(*this)), world_(std::make_unique<b2World>(ToB2(kDefaultGravity))) {
  // All bits set means that every layer collides with every other until told otherwise.
  layerMasks_.fill(0xffffffffu);
  world_->SetContactFilter(filter_.get());
  sensorHits_.reserve(16);
}

Physics2DWorld::~Physics2DWorld() {
  // Colliders and bodies can outlive the world. Clearing their pointers keeps their destructors
  // from calling back into it, and must happen before the Box2D world frees what they point to.
  for (Collider2D* c : colliders_) {
    c->fixtures_.clear();
    c->ownBody_ = nullptr;
    c->world_ = nullptr;
  }
  for (Rigidbody2D* r : bodies_) {
    if (r->body_) r->velocity_ = FromB2(r->body_->GetLinearVelocity());
    r->body_ = nullptr;
    r->world_ = nullptr;
  }
  world_.reset();  // frees every body and fixture
}

void Physics2DWorld::SetGravity(const Vector2& gravity) {
  if (Refuse(!Finite(gravity), "Physics2D gravity must be finite")) return;
  gravity_ = gravity;
  world_->SetGravity(ToB2(gravity));
}

void Physics2DWorld::OnSceneUnloaded(const Scene&) { SetGravity(kDefaultGravity); }

// Keeps the masks symmetric, so a lookup may read either side. Ignoring layers 2 and 5 clears bit
// 5 in mask 2 and bit 2 in mask 5. Existing contacts are reconsidered at the next sync through
// refilter_.
void Physics2DWorld::IgnoreLayerCollision(int l1, int l2, bool ignore) {
  if (Refuse(l1 < 0 || l1 > 31 || l2 < 0 || l2 > 31, "Physics2D layer numbers lie in 0..31")) return;
  auto set = [&](int a, int b) {
    auto& m = layerMasks_[static_cast<size_t>(a)];
    m = ignore ? (m & ~(1u << b)) : (m | (1u << b));
  };
  set(l1, l2);
  set(l2, l1);
  refilter_ = true;
}

bool Physics2DWorld::GetIgnoreLayerCollision(int l1, int l2) const {
  // Numbers outside 0..31 count as not ignored, and the test keeps the index and the shift in
  // range.
  if (l1 < 0 || l1 > 31 || l2 < 0 || l2 > 31) return false;
  return !((layerMasks_[static_cast<size_t>(l1)] >> l2) & 1u);
}

Physics2DWorld::PairKey Physics2DWorld::KeyOf(const Collider2D& a, const Collider2D& b) {
  return ContactKey::Of(a.InstanceId(), b.InstanceId());
}

void Physics2DWorld::IgnoreCollision(Collider2D& a, Collider2D& b, bool ignore) {
  const PairKey key = KeyOf(a, b);
  // ignored_ stays sorted because a new key goes in at its lower bound; GetIgnoreCollision relies
  // on that for its binary search. Repeating a call neither duplicates a key nor erases a missing
  // one.
  auto at = std::lower_bound(ignored_.begin(), ignored_.end(), key);
  const bool present = at != ignored_.end() && *at == key;
  if (ignore && !present) ignored_.insert(at, key);
  if (!ignore && present) ignored_.erase(at);
  refilter_ = true;
}

bool Physics2DWorld::GetIgnoreCollision(const Collider2D& a, const Collider2D& b) const {
  return std::binary_search(ignored_.begin(), ignored_.end(), KeyOf(a, b));
}

bool Physics2DWorld::ShouldCollide(const Collider2D& a, const Collider2D& b) const {
  // Colliders on one body never collide with each other. The null test matters: two colliders
  // without a body both have null here and must not count as sharing one.
  if (&a == &b || (a.body_ && a.body_ == b.body_)) return false;
  if (GetIgnoreLayerCollision(a.GetGameObject()->Layer(), b.GetGameObject()->Layer())) return false;
  return !GetIgnoreCollision(a, b);
}

void Physics2DWorld::Refilter() {
  refilter_ = false;
  for (Collider2D* c : colliders_) {
    // Box2D caches its filter decisions in contacts; Refilter makes it ask ShouldCollide again
    // during the next step.
    for (b2Fixture* f : c->fixtures_) f->Refilter();
  }
}

// Creates the Box2D body the first time, or moves and re-enables the one kept by RemoveBody. Then
// it claims the colliders for which this body is now the nearest.
void Physics2DWorld::AddBody(Rigidbody2D& r) {
  if (r.world_ == this && r.body_ && r.body_->IsEnabled()) return;
  r.world_ = this;
  if (std::find(bodies_.begin(), bodies_.end(), &r) == bodies_.end()) bodies_.push_back(&r);
  const Transform* t = r.GetTransform();
  if (!r.body_) {
    b2BodyDef def;
    def.position = ToB2(PlanePosition(t));
    def.angle = PlaneAngle(t);
    def.linearVelocity = ToB2(r.velocity_);
    def.angularVelocity = r.angularVelocity_ * Mathf::Deg2Rad;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&r);
    r.body_ = world_->CreateBody(&def);
  } else {
    r.body_->SetTransform(ToB2(PlanePosition(t)), PlaneAngle(t));
    r.body_->SetEnabled(true);
  }
  // The definition leaves the type at Box2D's default, static; Apply sets the real type and the
  // other settings.
  r.Apply();
  // Catches colliders that were enabled before their body, or that belonged to an outer body until
  // now. They are rebuilt at once, in a second pass.
  for (Collider2D* c : colliders_) {
    if (c->body_ != &r && ResolveBody(*c) == &r) c->dirty_ = true, ColliderChanged(*c);
  }
  for (Collider2D* c : colliders_) {
    if (c->dirty_) Build(*c);
  }
}

void Physics2DWorld::RemoveBody(Rigidbody2D& r) {
  if (!r.body_ || !r.body_->IsEnabled()) return;
  // Saves the motion while the Box2D body is still there, so that Velocity and a body created
  // later can use it after DestroyBody.
  r.velocity_ = FromB2(r.body_->GetLinearVelocity());
  r.angularVelocity_ = r.body_->GetAngularVelocity() * Mathf::Rad2Deg;
  r.body_->SetEnabled(false);
  // Colliders of a body switched off on its own fall to an outer body or become static.
  for (Collider2D* c : colliders_) {
    if (c->body_ == &r) {
      Unbuild(*c);
      Build(*c);
    }
  }
}

// Fixtures must be unbuilt before the Box2D body goes, since destroying the body frees them and
// would leave dangling pointers in fixtures_. Unbuild also marks the collider dirty, so the next
// sync gives it a new host.
void Physics2DWorld::DestroyBody(Rigidbody2D& r) {
  RemoveBody(r);
  for (Collider2D* c : colliders_) {
    if (c->body_ == &r) Unbuild(*c);
  }
  if (r.body_) world_->DestroyBody(r.body_);
  r.body_ = nullptr;
  r.world_ = nullptr;
  std::erase(bodies_, &r);
}

void Physics2DWorld::AddCollider(Collider2D& c) {
  if (c.world_) return;
  c.world_ = this;
  colliders_.push_back(&c);
  Build(c);
}

void Physics2DWorld::RemoveCollider(Collider2D& c) {
  if (c.world_ != this) return;
  Unbuild(c);
  std::erase(colliders_, &c);
  contacts_.DropPairsOf(c.InstanceId());
  c.world_ = nullptr;
}

void Physics2DWorld::ForgetCollider(Collider2D& c) {
  const uint64_t id = c.InstanceId();
  std::erase_if(ignored_, [&](const PairKey& k) { return k.a == id || k.b == id; });
}

void Physics2DWorld::ColliderChanged(Collider2D& c) { c.dirty_ = true; }

// Takes the collider's shapes out of Box2D and detaches it from its host, leaving it dirty. Safe
// to repeat: without fixtures or a host there is nothing to destroy.
void Physics2DWorld::Unbuild(Collider2D& c) {
  // The fixtures sit either on the collider's own static body or on its Rigidbody2D's body, and
  // must be destroyed through the one that owns them.
  b2Body* host = c.ownBody_ ? c.ownBody_ : (c.body_ ? c.body_->body_ : nullptr);
  if (host) {
    for (b2Fixture* f : c.fixtures_) host->DestroyFixture(f);
  }
  c.fixtures_.clear();
  if (c.ownBody_) world_->DestroyBody(c.ownBody_);
  c.ownBody_ = nullptr;
  // Losing shapes changes what Box2D computes for the body, so the chosen mass is applied again,
  // before the link is cleared.
  if (c.body_) c.body_->Apply();
  c.body_ = nullptr;
  c.dirty_ = true;
}

// Rebuilds the shapes from scratch: picks the host body, works out the collider's pose in that
// body's frame and lets the derived class add its fixtures.
void Physics2DWorld::Build(Collider2D& c) {
  if (!c.fixtures_.empty() || c.ownBody_) Unbuild(c);
  // Comes after Unbuild, which sets the flag again. It is cleared even if AddShapes adds nothing,
  // so a bad polygon logs its error once per edit and not at every step.
  c.dirty_ = false;
  const Transform* t = c.GetTransform();
  Rigidbody2D* body = ResolveBody(c);
  // The Rigidbody2D can be enabled but not yet added to the world. The collider is static until
  // AddBody claims it.
  if (body && !body->body_) body = nullptr;
  Vector2 origin;
  float angle = 0;
  b2Body* host;
  if (body) {
    const Transform* bt = body->GetTransform();
    const float bodyAngle = PlaneAngle(bt);
    // Undoes the body's position and rotation. A collider at (3, 2) on a body at (1, 2) turned by
    // 90 degrees is (2, 0) away, which is (0, -2) in the body's frame.
    origin = Rotate(PlanePosition(t) - PlanePosition(bt), -bodyAngle);
    angle = PlaneAngle(t) - bodyAngle;
    host = body->body_;
  } else {
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = ToB2(PlanePosition(t));
    def.angle = PlaneAngle(t);
    c.ownBody_ = world_->CreateBody(&def);
    host = c.ownBody_;
  }
  c.body_ = body;
  b2FixtureDef def;
  def.isSensor = c.isTrigger_;
  def.friction = c.friction_;
  def.restitution = c.bounciness_;
  // Density 1 makes the raw mass equal the area; Apply scales it to the body's set mass, so just
  // the shares between shapes matter.
  def.density = 1;
  def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
  c.AddShapes(*host, def, origin, angle, PlaneScale(t));
  if (body) body->Apply();
}

void Physics2DWorld::SyncTransforms() {
  // Inside the solver part of a step Box2D must not be changed, so nothing is synced. While events
  // are delivered the solver is done, and a query from a handler sees the handler's own edits.
  if (depth_ > 0 && !delivering_) return;
  Sync(0, false);
}

// Brings Box2D in line with the scene: filters first, then stale shapes, then body poses.
// `forStep` also records velocities for the collision events.
void Physics2DWorld::Sync(float dt, bool forStep) {
  (void)dt;
  if (refilter_) Refilter();
  for (Collider2D* c : colliders_) {
    Transform* t = c->GetTransform();
    if (!t->HasChanged()) continue;
    // A changed transform may mean a new parent, and with it another body.
    if (ResolveBody(*c) != c->body_) c->dirty_ = true;
    if (c->ownBody_) {
      // The static body has its shapes in its own frame, so moving that body is enough.
      c->ownBody_->SetTransform(ToB2(PlanePosition(t)), PlaneAngle(t));
    } else if (c->body_ && c->GetGameObject() != c->body_->GetGameObject()) {
      c->dirty_ = true;  // a child collider moved on its body
    }
  }
  for (Collider2D* c : colliders_) {
    if (c->dirty_) Build(*c);
  }
  for (Rigidbody2D* r : bodies_) {
    if (!r->body_ || !r->body_->IsEnabled()) continue;
    Transform* t = r->GetTransform();
    if (t->HasChanged()) {
      r->body_->SetTransform(ToB2(PlanePosition(t)), PlaneAngle(t));
      // A sleeping body that was moved by hand must wake, or it could hang in the air at its new
      // place.
      r->body_->SetAwake(true);
    }
    // The solver changes velocities on impact; events report the relative velocity from before it.
    if (forStep) r->preStepVelocity_ = FromB2(r->body_->GetLinearVelocity());
  }
  // Flags are cleared at the very end because a collider and its body often share one transform.
  // Clearing in the collider loop would hide the move from the body loop.
  for (Collider2D* c : colliders_) c->GetTransform()->SetHasChanged(false);
  for (Rigidbody2D* r : bodies_) r->GetTransform()->SetHasChanged(false);
}

void Physics2DWorld::OnFixedStep(float dt) {
  if (autoSimulation_) Step(dt);
}

bool Physics2DWorld::Step(float dt) {
  // Event handlers run with depth_ still raised, so a step started from a handler is refused as
  // well. That keeps the events and touches being delivered from changing underneath.
  if (depth_ > 0) {
    Logger::Current().Error("Physics2D.Step was called inside a physics step; ignored");
    return false;
  }
  if (!std::isfinite(dt) || dt <= 0) {
    Logger::Current().Error("Physics2D.Step needs a finite step above 0");
    return false;
  }
  ++depth_;
  Sync(dt, true);
  // 8 velocity and 3 position iterations: more make stacks and joints stiffer and cost more time.
  world_->Step(dt, 8, 3);
  // Poses are written before events go out, so handlers see the objects where the solver put them.
  WriteBack();
  Gather();
  delivering_ = true;
  const auto& events = contacts_.Events();
  for (size_t i = 0; i < events.size(); ++i) DeliverOne(events[i]);
  delivering_ = false;
  --depth_;
  return true;
}

// Copies solved poses to the transforms of awake dynamic bodies. Sleeping ones have not moved and
// are skipped.
void Physics2DWorld::WriteBack() {
  for (Rigidbody2D* r : bodies_) {
    b2Body* b = r->body_;
    if (!b || !b->IsEnabled() || b->GetType() != b2_dynamicBody || !b->IsAwake()) continue;
    const Vector2 p = FromB2(b->GetPosition());
    const float angle = b->GetAngle();
    if (!Finite(p) || !std::isfinite(angle) || !Finite(FromB2(b->GetLinearVelocity()))) {
      Logger::Current().Error("2D physics produced a non-finite state for '" + r->Name() + "'; the body was stopped");
      // The transform still holds the pose from before the step, so the body returns there at rest
      // and the bad numbers never reach the scene.
      b->SetTransform(ToB2(PlanePosition(r->GetTransform())), PlaneAngle(r->GetTransform()));
      b->SetLinearVelocity({0, 0});
      b->SetAngularVelocity(0);
      continue;
    }
    Transform* t = r->GetTransform();
    const Vector3 old = t->Position();
    const Vector3 euler = t->EulerAngles();
    // The solver knows x, y and the angle about z; depth and the other two angles keep their old
    // values.
    t->SetPositionAndRotation({p.x, p.y, old.z}, Quaternion::Euler(euler.x, euler.y, angle * Mathf::Rad2Deg));
    // This move came from Box2D itself. Left set, the flags would make the next sync push the pose
    // back, wake the body and rebuild its child colliders at every step.
    t->SetHasChanged(false);
    for (Collider2D* c : colliders_) {
      if (c->body_ == r) c->GetTransform()->SetHasChanged(false);
    }
  }
}

void Physics2DWorld::Gather() {
  touches_.clear();
  for (b2Contact* contact = world_->GetContactList(); contact; contact = contact->GetNext()) {
    // Box2D lists a contact as soon as the bounding boxes overlap; IsTouching narrows that to
    // shapes that really meet.
    if (!contact->IsTouching() || !contact->IsEnabled()) continue;
    Collider2D* ca = ColliderOf(contact->GetFixtureA());
    Collider2D* cb = ColliderOf(contact->GetFixtureB());
    if (!ca || !cb || ca == cb) continue;
    Touch t;
    // The pair is put in a fixed order that can differ from Box2D's A and B; aFirst says whether
    // they agree, which decides the sign of the normal.
    const bool aFirst = t.Between(*ca, *cb);
    t.trigger = ca->isTrigger_ || cb->isTrigger_;
    // Sensor contacts carry no manifold, so a trigger touch has no points.
    if (!t.trigger) {
      b2WorldManifold manifold;
      contact->GetWorldManifold(&manifold);
      const int count = std::min(contact->GetManifold()->pointCount, Collision2D::kMaxContacts);
      // Box2D's normal points from A to B; ours points towards the receiver.
      const Vector2 normal = FromB2(manifold.normal) * (aFirst ? -1.0f : 1.0f);
      for (int i = 0; i < count; ++i) t.points[static_cast<size_t>(i)] = {FromB2(manifold.points[i]), normal, t.a, t.b};
      t.count = count;
    }
    touches_.push_back(t);
  }
  // Added before merging, because two triggers that overlap find each other and give the same pair
  // twice.
  GatherSensorOverlaps();
  // A collider with several fixtures, such as a line of many segments, touches another through
  // several contacts. Merging them gives one event per pair and phase.
  Contacts::Coalesce(
      touches_,
      [](Touch& merged, const Touch& more) {
        // Points beyond kMaxContacts are left out, as the array has no room for them.
        for (int p = 0; p < more.count && merged.count < Collision2D::kMaxContacts; ++p) {
          merged.points[static_cast<size_t>(merged.count++)] = more.points[static_cast<size_t>(p)];
        }
      },
      // A trigger event needs a body; a collision event a dynamic body.
      [](const Touch& merged) { return merged.a->body_ || merged.b->body_; });
  contacts_.Update(touches_);
}

namespace {
bool Dynamic(const b2Fixture& f) { return f.GetBody()->GetType() == b2_dynamicBody; }

// Box2D makes no contact unless one side is dynamic; this finds what a sensor on a body that is
// not dynamic overlaps among fixtures on such bodies.
struct SensorQuery final : b2QueryCallback {
  b2Fixture* sensor = nullptr;
  int32 child = 0;
  Physics2DWorld* world = nullptr;
  std::vector<b2Fixture*>* found = nullptr;
  bool ReportFixture(b2Fixture* other) override {
    // Returning true continues the query. Dynamic fixtures are left out, since Box2D already makes
    // contacts for those.
    if (other == sensor || Dynamic(*other) || !other->GetBody()->IsEnabled()) return true;
    for (int32 k = 0; k < other->GetShape()->GetChildCount(); ++k) {
      // The query matches bounding boxes, so the exact shapes are tested here. One overlapping
      // child is enough to report the fixture.
      if (b2TestOverlap(sensor->GetShape(), child, other->GetShape(), k, sensor->GetBody()->GetTransform(),
                        other->GetBody()->GetTransform())) {
        found->push_back(other);
        break;
      }
    }
    return true;
  }
};
}  // namespace

void Physics2DWorld::GatherSensorOverlaps() {
  for (Collider2D* c : colliders_) {
    if (!c->isTrigger_) continue;
    for (b2Fixture* f : c->fixtures_) {
      if (Dynamic(*f) || !f->GetBody()->IsEnabled()) continue;
      for (int32 child = 0; child < f->GetShape()->GetChildCount(); ++child) {
        // One kept vector serves all the queries, so its room is reused once it has grown.
        sensorHits_.clear();
        SensorQuery query;
        query.sensor = f;
        query.child = child;
        query.found = &sensorHits_;
        world_->QueryAABB(&query, f->GetAABB(child));
        for (b2Fixture* other : sensorHits_) {
          Collider2D* oc = ColliderOf(other);
          // The filter callback applies to contacts, not to queries, so layers and ignored pairs
          // are checked here by hand.
          if (!oc || oc == c || !ShouldCollide(*c, *oc)) continue;
          Touch t;
          t.Between(*c, *oc);
          t.trigger = true;
          touches_.push_back(t);
        }
      }
    }
  }
}

namespace {
// Null once the collider has left the world.
GameObject* BodyObjectOf(Collider2D& c) {
  // Handlers can disable a collider between two deliveries, so this is looked up afresh.
  if (!c.InWorld()) return nullptr;
  Rigidbody2D* body = c.AttachedRigidbody();
  return body ? body->GetGameObject() : nullptr;
}
}  // namespace

// Sends one event to both sides, a first. Handlers may disable or destroy things, so membership in
// the world is tested before the first send and again before the second.
void Physics2DWorld::DeliverOne(const Contacts::Event& e) {
  Collider2D* a = e.pair.a;
  Collider2D* b = e.pair.b;
  if (!a->InWorld() || !b->InWorld()) return;
  if (e.pair.trigger) {
    // Indexed by the phase's number, so the order must match ContactPhase.
    static constexpr const char* kNames[] = {"OnTriggerEnter2D", "OnTriggerStay2D", "OnTriggerExit2D"};
    auto send = [&](Collider2D& self, Collider2D& other) {
      DeliverToReceivers(self, BodyObjectOf, kNames[static_cast<int>(e.phase)], [&](Component& c) {
        switch (e.phase) {
          case ContactPhase::Enter: c.OnTriggerEnter2D(other); break;
          case ContactPhase::Stay: c.OnTriggerStay2D(other); break;
          case ContactPhase::Exit: c.OnTriggerExit2D(other); break;
        }
      });
    };
    send(*a, *b);
    if (a->InWorld() && b->InWorld()) send(*b, *a);
    return;
  }
  const bool dynamic = (a->body_ && a->body_->BodyType() == RigidbodyType2D::Dynamic) ||
                       (b->body_ && b->body_->BodyType() == RigidbodyType2D::Dynamic);
  // Trigger events have returned above; a collision without a dynamic side is not reported.
  if (!dynamic) return;
  static constexpr const char* kNames[] = {"OnCollisionEnter2D", "OnCollisionStay2D", "OnCollisionExit2D"};
  // A negative index means that there is no touch for this event, and the collision then goes out
  // without contact points.
  const Touch* touch = e.touch >= 0 ? &touches_[static_cast<size_t>(e.touch)] : nullptr;
  auto velocity = [](const Collider2D& c) { return c.body_ ? c.body_->preStepVelocity_ : Vector2{}; };
  auto send = [&](Collider2D& self, Collider2D& other, bool flip) {
    Collision2D collision;
    collision.collider = &other;
    collision.rigidbody = other.body_;
    collision.gameObject = other.body_ ? other.body_->GetGameObject() : other.GetGameObject();
    collision.transform = collision.gameObject->GetTransform();
    // The other's velocity as seen from the receiver: a ball falling at (0, -5) onto static ground
    // is told (0, 5), the ground (0, -5).
    collision.relativeVelocity = velocity(other) - velocity(self);
    if (touch) {
      collision.contactCount = touch->count;
      for (int k = 0; k < touch->count; ++k) {
        ContactPoint2D cp = touch->points[static_cast<size_t>(k)];
        // Normals are stored pointing towards a. For b they are reversed, so each receiver gets a
        // normal that points at itself: (0, -1) for a becomes (0, 1) for b.
        if (flip) cp.normal = cp.normal * -1.0f;
        cp.thisCollider = &self;
        cp.otherCollider = &other;
        collision.contacts[static_cast<size_t>(k)] = cp;
      }
    }
    DeliverToReceivers(self, BodyObjectOf, kNames[static_cast<int>(e.phase)], [&](Component& c) {
      switch (e.phase) {
        case ContactPhase::Enter: c.OnCollisionEnter2D(collision); break;
        case ContactPhase::Stay: c.OnCollisionStay2D(collision); break;
        case ContactPhase::Exit: c.OnCollisionExit2D(collision); break;
      }
    });
  };
  send(*a, *b, false);
  if (a->InWorld() && b->InWorld()) send(*b, *a, true);
}

// --- queries ---

namespace {
// Finds the nearest accepted fixture. Box2D reports hits in no fixed order, so the ray is
// shortened at each one.
struct RayCallback final : b2RayCastCallback {
  int32_t mask;
  bool triggers;
  Collider2D* best = nullptr;
  b2Vec2 point, normal;
  float fraction = 1;
  float ReportFixture(b2Fixture* fixture, const b2Vec2& p, const b2Vec2& n, float f) override {
    Collider2D* c = ColliderOf(fixture);
    // -1 tells Box2D to carry on as if this fixture were not there; returning 0 would end the
    // cast.
    if (!c || !LayerMask::Contains(mask, c->GetGameObject()->Layer()) || (c->IsTrigger() && !triggers)) return -1;
    best = c;
    point = p;
    normal = n;
    fraction = f;
    // Clips the ray to this hit. If 0.8 is reported first and 0.3 next, nothing beyond 0.3 can
    // follow, so the last hit stored is the nearest.
    return f;
  }
};

struct OverlapCallback final : b2QueryCallback {
  b2CircleShape circle;
  b2Transform at;
  int32_t mask;
  bool triggers;
  std::vector<Collider2D*>* out;
  bool ReportFixture(b2Fixture* fixture) override {
    Collider2D* c = ColliderOf(fixture);
    if (!c || !LayerMask::Contains(mask, c->GetGameObject()->Layer()) || (c->IsTrigger() && !triggers)) return true;
    // A collider with several fixtures is listed once.
    if (std::find(out->begin(), out->end(), c) != out->end()) return true;
    for (int32 child = 0; child < fixture->GetShape()->GetChildCount(); ++child) {
      if (b2TestOverlap(&circle, 0, fixture->GetShape(), child, at, fixture->GetBody()->GetTransform())) {
        out->push_back(c);
        break;
      }
    }
    return true;
  }
};
}  // namespace

// Casts from origin along direction, whose length does not matter. A zero direction or a distance
// of 0 or less gives an empty hit without an error.
RaycastHit2D Physics2DWorld::Raycast(const Vector2& origin, const Vector2& direction, float distance, int32_t mask) {
  RaycastHit2D hit;
  if (Refuse(!Finite(origin) || !Finite(direction) || std::isnan(distance), "Physics2D.Raycast needs finite arguments")) return hit;
  const float length = direction.Magnitude();
  if (length < 1e-6f || distance <= 0) return hit;
  // An infinite distance is allowed and cut here, because the end point must be finite.
  distance = std::min(distance, 1e5f);
  SyncTransforms();
  const Vector2 to = origin + direction / length * distance;
  RayCallback cb;
  cb.mask = mask;
  cb.triggers = queriesHitTriggers_;
  world_->RayCast(&cb, ToB2(origin), ToB2(to));
  if (!cb.best) return hit;
  hit.collider = cb.best;
  hit.rigidbody = cb.best->AttachedRigidbody();
  hit.gameObject = hit.rigidbody ? hit.rigidbody->GetGameObject() : cb.best->GetGameObject();
  hit.point = FromB2(cb.point);
  hit.normal = FromB2(cb.normal);
  // The fraction runs from 0 to 1 along the ray. Direction (3, 4) with distance 10 ends at (6, 8)
  // from the origin; a hit at fraction 0.5 is 5 away.
  hit.distance = cb.fraction * distance;
  return hit;
}

int Physics2DWorld::OverlapCircleAll(const Vector2& point, float radius, std::vector<Collider2D*>& out, int32_t mask) {
  // Emptied before the checks, so a refused call does not leave old results behind.
  out.clear();
  if (Refuse(!Finite(point) || !std::isfinite(radius) || radius < 0, "Physics2D.OverlapCircle needs finite arguments")) return 0;
  SyncTransforms();
  OverlapCallback cb;
  // Radius 0 asks about a point; a tiny circle keeps the overlap test meaningful.
  cb.circle.m_radius = std::max(radius, 1e-4f);
  // The circle's own centre stays at zero and this transform places it.
  cb.at.Set(ToB2(point), 0);
  cb.mask = mask;
  cb.triggers = queriesHitTriggers_;
  cb.out = &out;
  b2AABB box;
  box.lowerBound = ToB2(point - Vector2(radius, radius));
  box.upperBound = ToB2(point + Vector2(radius, radius));
  world_->QueryAABB(&cb, box);
  return static_cast<int>(out.size());
}

Collider2D* Physics2DWorld::OverlapCircle(const Vector2& point, float radius, int32_t mask) {
  std::vector<Collider2D*> out;
  OverlapCircleAll(point, radius, out, mask);
  // The first collider the query reported, which need not be the nearest.
  return out.empty() ? nullptr : out.front();
}

// --- the face ---

Physics2DWorld& Physics2D::World() { return engine::World::Current().Get<Physics2DWorld>(); }
Vector2 Physics2D::Gravity() { return World().Gravity(); }
void Physics2D::SetGravity(const Vector2& gravity) { World().SetGravity(gravity); }
bool Physics2D::AutoSimulation() { return World().AutoSimulation(); }
void Physics2D::SetAutoSimulation(bool on) { World().SetAutoSimulation(on); }
bool Physics2D::Step(float dt) { return World().Step(dt); }
void Physics2D::IgnoreLayerCollision(int l1, int l2, bool ignore) { World().IgnoreLayerCollision(l1, l2, ignore); }
bool Physics2D::GetIgnoreLayerCollision(int l1, int l2) { return World().GetIgnoreLayerCollision(l1, l2); }
void Physics2D::IgnoreCollision(Collider2D* a, Collider2D* b, bool ignore) {
  // Both pointers are dereferenced below, so null and destroyed colliders are turned away first.
  if (Refuse(!IsAlive(a) || !IsAlive(b), "Physics2D.IgnoreCollision needs two live colliders")) return;
  World().IgnoreCollision(*a, *b, ignore);
}
RaycastHit2D Physics2D::Raycast(const Vector2& origin, const Vector2& direction, float distance, int32_t layerMask) {
  return World().Raycast(origin, direction, distance, layerMask);
}
Collider2D* Physics2D::OverlapCircle(const Vector2& point, float radius, int32_t layerMask) {
  return World().OverlapCircle(point, radius, layerMask);
}
// Returns a new vector at each call; the world's version fills one that the caller can keep.
std::vector<Collider2D*> Physics2D::OverlapCircleAll(const Vector2& point, float radius, int32_t layerMask) {
  std::vector<Collider2D*> out;
  World().OverlapCircleAll(point, radius, out, layerMask);
  return out;
}

}  // namespace engine
