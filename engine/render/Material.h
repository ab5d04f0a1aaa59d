#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector4.h"
#include "engine/core/util/Hash.h"

namespace engine {

class Texture;

enum class MaterialPropertyType { Color, Float, Vector, Texture };

// A property a shader declares, with its default value.
struct ShaderProperty {
  std::string name;
  uint32_t id = 0;
  MaterialPropertyType type = MaterialPropertyType::Float;
  Vector4 defaultValue;  // colours as (r, g, b, a)
};

// The program the front end draws a material with, known here by its name and the properties it
// declares. The built-in shaders: "Standard" (_Color, _MainTex, _Glossiness, _Metallic,
// _EmissionColor), "Lit" (_BaseColor, _BaseMap, _Smoothness, _Metallic, _EmissionColor), "Unlit"
// and "Sprite" (_Color, _MainTex), "Particle" (_Color, _MainTex), "Line" (_Color).
class Shader {
 public:
  Shader(std::string name, std::vector<ShaderProperty> properties, std::string mainColor, std::string mainTexture);

  // A built-in shader by name; logged and null when unknown.
  static std::shared_ptr<const Shader> Find(std::string_view name);
  static constexpr uint32_t PropertyToID(std::string_view name) { return NameHash(name); }

  const std::string& Name() const { return name_; }
  const std::vector<ShaderProperty>& Properties() const { return properties_; }
  const ShaderProperty* FindProperty(uint32_t id) const;
  uint32_t MainColorId() const { return mainColor_; }
  uint32_t MainTextureId() const { return mainTexture_; }

 private:
  std::string name_;
  std::vector<ShaderProperty> properties_;
  uint32_t mainColor_;
  uint32_t mainTexture_;
};

// A shader and the values of its properties. Ids are NameHash of the name (FNV-1a), so
// Material::PropertyToID("_Color") is a compile-time constant. Materials are assets shared through
// std::shared_ptr; a renderer's GetMaterial() makes its own copy first (see Renderer).
//   material->SetColor("_BaseColor", Color::Red());
//   material->SetTextureOffset(Material::PropertyToID("_MainTex"), {0.5f, 0});
class Material {
 public:
  // The default material (the "Standard" shader, white), shared by the world.
  static std::shared_ptr<Material> Default();
  static constexpr uint32_t PropertyToID(std::string_view name) { return NameHash(name); }

  // An unknown shader is logged and "Standard" is used.
  explicit Material(std::string_view shaderName = "Standard");
  explicit Material(std::shared_ptr<const Shader> shader);
  Material(const Material&) = default;
  Material& operator=(const Material&) = default;

  std::string name;
  int renderQueue = 2000;

  const std::shared_ptr<const Shader>& GetShader() const { return shader_; }
  void SetShader(std::shared_ptr<const Shader> shader);

  // Declared by the shader (values set on a property the shader lacks are kept but not drawn).
  bool HasProperty(uint32_t id) const;
  bool HasProperty(std::string_view name) const { return HasProperty(PropertyToID(name)); }

  // Getters return the value set, else the shader's default; an unknown property is logged and
  // reads zero (textures: null, scale (1, 1)).
  void SetColor(uint32_t id, const Color& color);
  void SetColor(std::string_view name, const Color& color) { SetColor(PropertyToID(name), color); }
  Color GetColor(uint32_t id) const;
  Color GetColor(std::string_view name) const { return GetColor(PropertyToID(name)); }
  void SetFloat(uint32_t id, float value);
  void SetFloat(std::string_view name, float value) { SetFloat(PropertyToID(name), value); }
  float GetFloat(uint32_t id) const;
  float GetFloat(std::string_view name) const { return GetFloat(PropertyToID(name)); }
  void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
  int GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
  void SetVector(uint32_t id, const Vector4& value);
  void SetVector(std::string_view name, const Vector4& value) { SetVector(PropertyToID(name), value); }
  Vector4 GetVector(uint32_t id) const;
  Vector4 GetVector(std::string_view name) const { return GetVector(PropertyToID(name)); }
  void SetTexture(uint32_t id, std::shared_ptr<Texture> texture);
  void SetTexture(std::string_view name, std::shared_ptr<Texture> texture) { SetTexture(PropertyToID(name), std::move(texture)); }
  std::shared_ptr<Texture> GetTexture(uint32_t id) const;
  std::shared_ptr<Texture> GetTexture(std::string_view name) const { return GetTexture(PropertyToID(name)); }
  void SetTextureOffset(uint32_t id, const Vector2& offset);
  void SetTextureOffset(std::string_view name, const Vector2& offset) { SetTextureOffset(PropertyToID(name), offset); }
  Vector2 GetTextureOffset(uint32_t id) const;
  Vector2 GetTextureOffset(std::string_view name) const { return GetTextureOffset(PropertyToID(name)); }
  void SetTextureScale(uint32_t id, const Vector2& scale);
  void SetTextureScale(std::string_view name, const Vector2& scale) { SetTextureScale(PropertyToID(name), scale); }
  Vector2 GetTextureScale(uint32_t id) const;
  Vector2 GetTextureScale(std::string_view name) const { return GetTextureScale(PropertyToID(name)); }

  // The shader's main colour and texture ("_Color"/"_MainTex", or "_BaseColor"/"_BaseMap").
  Color GetColor() const { return GetColor(shader_->MainColorId()); }
  void SetColor(const Color& color) { SetColor(shader_->MainColorId(), color); }
  std::shared_ptr<Texture> MainTexture() const { return GetTexture(shader_->MainTextureId()); }
  void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture(shader_->MainTextureId(), std::move(texture)); }
  Vector2 MainTextureOffset() const { return GetTextureOffset(shader_->MainTextureId()); }
  void SetMainTextureOffset(const Vector2& offset) { SetTextureOffset(shader_->MainTextureId(), offset); }

  void EnableKeyword(std::string_view keyword);
  void DisableKeyword(std::string_view keyword);
  bool IsKeywordEnabled(std::string_view keyword) const;

  // The values set so far, for the front end.
  struct Value {
    uint32_t id = 0;
    MaterialPropertyType type = MaterialPropertyType::Float;
    Vector4 vector;
    std::shared_ptr<Texture> texture;
    Vector2 offset;
    Vector2 scale{1.0f, 1.0f};
  };
  const std::vector<Value>& Values() const { return values_; }
  uint64_t Version() const { return version_; }

 private:
  Value* Find(uint32_t id);
  const Value* Find(uint32_t id) const;
  Value& Slot(uint32_t id, MaterialPropertyType type);
  bool Known(uint32_t id, const char* what) const;

  std::shared_ptr<const Shader> shader_;
  std::vector<Value> values_;
  std::vector<std::string> keywords_;
  uint64_t version_ = 1;
};

}  // namespace engine
