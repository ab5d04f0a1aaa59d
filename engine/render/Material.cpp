/*
 * Holds the table of built-in shaders and lets a material layer its own property values over a
 * shader's defaults. Setters write an entry in the material's value list, mostly through Slot.
 * Getters first ask Known whether the id exists at all, then read that entry or fall back to a
 * default. Properties are matched by name hash, with linear scans. The shaders and the default
 * material belong to a per-world service, so looking them up needs a current world. Setters,
 * shader changes and keyword calls raise version_ even when the value stays the same.
 */
#include "engine/render/Material.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/world/World.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

ShaderProperty Prop(std::string name, MaterialPropertyType type, Vector4 value = {}) {
  // Hashed before the return, because the braces there are evaluated left to right and name would
  // already be moved from when id is filled in.
  const uint32_t id = NameHash(name);
  return ShaderProperty{std::move(name), id, type, value};
}

const Vector4 white{1.0f, 1.0f, 1.0f, 1.0f};
const Vector4 black{0.0f, 0.0f, 0.0f, 1.0f};

// Built-in shaders and the default material, made once per world.
struct ShaderLibrary : Service {
  std::vector<std::shared_ptr<const Shader>> shaders;
  std::shared_ptr<Material> defaultMaterial;

  ShaderLibrary() {
    using T = MaterialPropertyType;
    // "Standard" has to stay in this list: SetShader falls back to it, and the material methods
    // use shader_ without a null check.
    shaders.push_back(std::make_shared<Shader>(
        "Standard",
        std::vector<ShaderProperty>{Prop("_Color", T::Color, white), Prop("_MainTex", T::Texture),
                                    Prop("_Glossiness", T::Float, {0.5f, 0, 0, 0}), Prop("_Metallic", T::Float),
                                    Prop("_EmissionColor", T::Color, black)},
        "_Color", "_MainTex"));
    shaders.push_back(std::make_shared<Shader>(
        "Lit",
        std::vector<ShaderProperty>{Prop("_BaseColor", T::Color, white), Prop("_BaseMap", T::Texture),
                                    Prop("_Smoothness", T::Float, {0.5f, 0, 0, 0}), Prop("_Metallic", T::Float),
                                    Prop("_EmissionColor", T::Color, black)},
        "_BaseColor", "_BaseMap"));
    for (const char* name : {"Unlit", "Sprite", "Particle"}) {
      shaders.push_back(std::make_shared<Shader>(
          name, std::vector<ShaderProperty>{Prop("_Color", T::Color, white), Prop("_MainTex", T::Texture)}, "_Color",
          "_MainTex"));
    }
    shaders.push_back(std::make_shared<Shader>("Line", std::vector<ShaderProperty>{Prop("_Color", T::Color, white)},
                                               "_Color", "_MainTex"));
  }

  std::shared_ptr<const Shader> Find(std::string_view name) const {
    for (const auto& s : shaders) {
      if (s->Name() == name) return s;
    }
    return nullptr;
  }
};

ShaderLibrary& Library() { return World::Current().Get<ShaderLibrary>(); }

// Errors show the hash because a material stores no name for an id. An id of 255 prints as
// 0x000000ff, which with its terminator takes 11 of the 16 bytes.
std::string IdText(uint32_t id) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "0x%08x", id);
  return buffer;
}

}  // namespace

// --- Shader ---

Shader::Shader(std::string name, std::vector<ShaderProperty> properties, std::string mainColor, std::string mainTexture)
    : name_(std::move(name)),
      properties_(std::move(properties)),
      mainColor_(NameHash(mainColor)),
      mainTexture_(NameHash(mainTexture)) {}

std::shared_ptr<const Shader> Shader::Find(std::string_view name) {
  auto found = Library().Find(name);
  if (!found) World::Current().Log().Error("Shader::Find: no shader '" + std::string(name) + "'");
  return found;
}

const ShaderProperty* Shader::FindProperty(uint32_t id) const {
  for (const auto& p : properties_) {
    if (p.id == id) return &p;
  }
  return nullptr;
}

// --- Material ---

std::shared_ptr<Material> Material::Default() {
  ShaderLibrary& library = Library();
  // Made on first request and not in the ShaderLibrary constructor, because building a Material by
  // name itself goes through Library().
  if (!library.defaultMaterial) {
    library.defaultMaterial = std::make_shared<Material>("Standard");
    library.defaultMaterial->name = "Default-Material";
  }
  return library.defaultMaterial;
}

Material::Material(std::string_view shaderName) : Material(Shader::Find(shaderName)) {}

Material::Material(std::shared_ptr<const Shader> shader) { SetShader(std::move(shader)); }

void Material::SetShader(std::shared_ptr<const Shader> shader) {
  // Leaves shader_ non-null whatever is passed. Values already set are kept and matched by id: a
  // "_Color" set under "Standard" still applies under "Unlit", but after a switch to "Lit" the
  // main colour is "_BaseColor", which reads white until set.
  shader_ = shader ? std::move(shader) : Library().Find("Standard");
  ++version_;
}

bool Material::HasProperty(uint32_t id) const { return shader_->FindProperty(id) != nullptr; }

Material::Value* Material::Find(uint32_t id) {
  for (auto& v : values_) {
    if (v.id == id) return &v;
  }
  return nullptr;
}

const Material::Value* Material::Find(uint32_t id) const { return const_cast<Material*>(this)->Find(id); }

// Finds the entry for id or appends one. The reference holds only until the next append to
// values_, so callers write through it at once. Reusing an entry changes its type but leaves its
// other fields alone.
Material::Value& Material::Slot(uint32_t id, MaterialPropertyType type) {
  ++version_;
  if (Value* v = Find(id)) {
    v->type = type;
    return *v;
  }
  values_.push_back(Value{id, type, {}, nullptr, {}, {1.0f, 1.0f}});
  return values_.back();
}

bool Material::Known(uint32_t id, const char* what) const {
  // A value set on a property the shader does not declare counts as known, so it reads back
  // without an error. Types are not compared: GetFloat on a colour returns its red component.
  if (Find(id) || HasProperty(id)) return true;
  World::Current().Log().Error(std::string("Material '") + name + "' (" + shader_->Name() + "): no " + what +
                               " property " + IdText(id));
  return false;
}

void Material::SetColor(uint32_t id, const Color& color) {
  Slot(id, MaterialPropertyType::Color).vector = {color.r, color.g, color.b, color.a};
}

Color Material::GetColor(uint32_t id) const {
  if (!Known(id, "colour")) return Color::Clear();
  Vector4 v;
  // Known has established that the value or the declaration exists, so with no value set
  // FindProperty cannot return null here.
  if (const Value* value = Find(id)) v = value->vector;
  else v = shader_->FindProperty(id)->defaultValue;
  return {v.x, v.y, v.z, v.w};
}

void Material::SetFloat(uint32_t id, float value) { Slot(id, MaterialPropertyType::Float).vector = {value, 0, 0, 0}; }

float Material::GetFloat(uint32_t id) const {
  if (!Known(id, "float")) return 0.0f;
  if (const Value* value = Find(id)) return value->vector.x;
  return shader_->FindProperty(id)->defaultValue.x;
}

void Material::SetVector(uint32_t id, const Vector4& value) { Slot(id, MaterialPropertyType::Vector).vector = value; }

Vector4 Material::GetVector(uint32_t id) const {
  if (!Known(id, "vector")) return {};
  if (const Value* value = Find(id)) return value->vector;
  return shader_->FindProperty(id)->defaultValue;
}

void Material::SetTexture(uint32_t id, std::shared_ptr<Texture> texture) {
  Slot(id, MaterialPropertyType::Texture).texture = std::move(texture);
}

std::shared_ptr<Texture> Material::GetTexture(uint32_t id) const {
  if (!Known(id, "texture")) return nullptr;
  const Value* value = Find(id);
  // A texture that is declared but not set reads as null without an error, as shaders carry no
  // default texture.
  return value ? value->texture : nullptr;
}

void Material::SetTextureOffset(uint32_t id, const Vector2& offset) {
  Value* v = Find(id);
  // An existing entry is used directly, which leaves its type unchanged; Slot would mark it as a
  // texture. A new entry starts with a null texture and scale (1, 1).
  if (!v) v = &Slot(id, MaterialPropertyType::Texture);
  v->offset = offset;
  ++version_;
}

Vector2 Material::GetTextureOffset(uint32_t id) const {
  if (!Known(id, "texture")) return {};
  const Value* value = Find(id);
  return value ? value->offset : Vector2{};
}

void Material::SetTextureScale(uint32_t id, const Vector2& scale) {
  // The scale may be set before the texture: SetTexture later fills only the texture of the same
  // entry, so scale and offset survive.
  Value* v = Find(id);
  if (!v) v = &Slot(id, MaterialPropertyType::Texture);
  v->scale = scale;
  ++version_;
}

Vector2 Material::GetTextureScale(uint32_t id) const {
  if (!Known(id, "texture")) return {1.0f, 1.0f};
  const Value* value = Find(id);
  return value ? value->scale : Vector2{1.0f, 1.0f};
}

void Material::EnableKeyword(std::string_view keyword) {
  // Keeps each keyword in the list at most once, however often it is enabled, so a single
  // DisableKeyword turns it off.
  if (!IsKeywordEnabled(keyword)) keywords_.emplace_back(keyword);
  ++version_;
}

void Material::DisableKeyword(std::string_view keyword) {
  std::erase(keywords_, std::string(keyword));
  ++version_;
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
  return std::find(keywords_.begin(), keywords_.end(), keyword) != keywords_.end();
}

}  // namespace engine
