// tinygltf parses the file and decodes its images; this turns its records into the renderer's, checking
// every index before anything trusts it. glTF is right-handed with Z towards the viewer; the game is the
// same with Z negated, so every position, direction, rotation and matrix is mirrored through the XY
// plane on the way in. The mirror and the game's left-handed view cancel on screen: a front face keeps
// its counter-clockwise order there, so the indices stay as the file has them.
#include "frontends/render/model/GltfReader.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <glm/gtc/type_ptr.hpp>
#include <iterator>
#include <set>
#include <stdexcept>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/matrix_decompose.hpp>

namespace render {
namespace {

// A fault in the file: caught once, in Read, and told as the reason it was refused.
struct Refused : std::runtime_error {
  using std::runtime_error::runtime_error;
};

glm::vec3 Mirrored(glm::vec3 v) {
  return {v.x, v.y, -v.z};
}
// A turn's axis mirrors the opposite way to a position: x and y change sign and z stays. A turn
// about Y therefore runs the other way afterwards, while a turn about Z is unchanged.
glm::quat Mirrored(glm::quat q) {
  return {q.w, -q.x, -q.y, q.z};
}
// M A M with M the mirror diag(1, 1, -1, 1).
glm::mat4 Mirrored(glm::mat4 m) {
  // Entries with exactly one of column and row equal to 2 change sign. m[2][2] would be negated
  // twice and so stays, while m[3][2], the z of the translation, is negated.
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r)
      if ((c == 2) != (r == 2)) m[c][r] = -m[c][r];
  return m;
}

// One component of an accessor, as a float: normalized integers to 0..1 (or -1..1), others as they are.
float Component(const std::uint8_t* p, int type, bool normalized) {
  // The caller must have checked that the component's bytes lie inside the buffer. Wider types are
  // copied with memcpy because p need not be aligned for them.
  switch (type) {
    case TINYGLTF_COMPONENT_TYPE_FLOAT: {
      float f;
      std::memcpy(&f, p, sizeof f);
      return f;
    }
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
      return normalized ? *p / 255.0f : *p;
    case TINYGLTF_COMPONENT_TYPE_BYTE: {
      const auto v = static_cast<std::int8_t>(*p);
      // A signed byte reaches -128, and -128 / 127 is about -1.008, so the result is held at -1.
      // The short case below does the same for -32768.
      return normalized ? std::max(v / 127.0f, -1.0f) : v;
    }
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
      std::uint16_t v;
      std::memcpy(&v, p, sizeof v);
      return normalized ? v / 65535.0f : v;
    }
    case TINYGLTF_COMPONENT_TYPE_SHORT: {
      std::int16_t v;
      std::memcpy(&v, p, sizeof v);
      return normalized ? std::max(v / 32767.0f, -1.0f) : v;
    }
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: {
      std::uint32_t v;
      std::memcpy(&v, p, sizeof v);
      // The normalized flag has no effect here or on floats: the value is passed on as it is.
      return static_cast<float>(v);
    }
    default:
      throw Refused("an accessor of an unknown component type");
  }
}

// Builds one Model from one parsed file. A broken rule throws Refused from wherever it is found,
// which abandons the half-built result, so the readers need no error returns.
class Converter {
 public:
  explicit Converter(const tinygltf::Model& source) : in_(source) {}

  // The order matters. Materials look up images already in out_, primitives look up materials, and
  // skins and animation channels look up nodes. The skin check needs meshes, nodes and skins
  // together. The result is moved out at the end, so a Converter serves for one call.
  Model Convert() {
    ReadImages();
    ReadMaterials();
    ReadMeshes();
    ReadNodes();
    ReadSkins();
    CheckSkinnedMeshes();
    ReadAnimations();
    ReadCameras();
    // Parsing is told not to throw, so malformed extras come back as a discarded value. That is
    // replaced by null below, and the model is still accepted.
    if (!in_.asset.extras_json_string.empty())
      out_.extras = nlohmann::json::parse(in_.asset.extras_json_string, nullptr, false);
    if (out_.extras.is_discarded()) out_.extras = nullptr;
    return std::move(out_);
  }

 private:
  // The accessor's elements, `width` floats each (fewer components than that are padded with 0).
  std::vector<float> Floats(int index, int width) const {
    // The result holds a.count * width floats, element after element. Components beyond `width`
    // are dropped: a four-component accessor read with width 3 loses its last one.
    const tinygltf::Accessor& a = Accessor(index);
    const int components = tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(a.type));
    // Sixteen components is a 4 x 4 matrix, the widest element there is. An unknown type gives a
    // count that is not positive.
    if (components <= 0 || components > 16) throw Refused("an accessor of an unknown type");
    std::vector<float> out(a.count * static_cast<std::size_t>(width), 0.0f);
    const int used = std::min(components, width);
    const int size = tinygltf::GetComponentSizeInBytes(static_cast<std::uint32_t>(a.componentType));
    // An accessor may have no buffer view. Its elements are then zeros, which the vector already
    // holds, and the sparse part below may replace some of them.
    if (a.bufferView >= 0) {
      // With three floats per element and a stride of 32, component 1 of element 2 is read at byte
      // 2 * 32 + 1 * 4 = 68 from the start.
      const auto [data, stride] = Elements(a.bufferView, a.byteOffset, components * size, a.count);
      for (std::size_t i = 0; i < a.count; ++i)
        for (int c = 0; c < used; ++c)
          out[i * width + c] = Component(data + i * stride + c * size, a.componentType, a.normalized);
    }
    // A sparse accessor lists replacements for single elements. They are written over the base
    // values, so this has to come after the dense read.
    if (a.sparse.isSparse) {
      const auto count = static_cast<std::size_t>(std::max(0, a.sparse.count));
      const std::vector<std::uint32_t> at = SparseIndices(a, count);
      const auto [values, stride] =
          Elements(a.sparse.values.bufferView, static_cast<std::size_t>(a.sparse.values.byteOffset), components * size, count, true);
      for (std::size_t k = 0; k < count; ++k) {
        // The index comes from the file and is used to write into `out`, so it is checked before
        // the write.
        if (at[k] >= a.count) throw Refused("a sparse accessor's index past its end");
        for (int c = 0; c < used; ++c)
          out[at[k] * width + c] = Component(values + k * stride + c * size, a.componentType, a.normalized);
      }
    }
    return out;
  }

  // Whole numbers (indices, joints): the integer component types only.
  std::vector<std::uint32_t> Integers(int index, int width) const {
    const tinygltf::Accessor& a = Accessor(index);
    // A normalized integer would be read as a fraction and then cut to a whole number: a byte of
    // 200 would become 0.78 and end as 0.
    if (a.componentType == TINYGLTF_COMPONENT_TYPE_FLOAT || a.normalized)
      throw Refused("indices or joints stored as fractions");
    const std::vector<float> floats = Floats(index, width);
    std::vector<std::uint32_t> out(floats.size());
    std::transform(floats.begin(), floats.end(), out.begin(),
                   [](float f) { return static_cast<std::uint32_t>(std::max(0.0f, f)); });
    return out;
  }

  // A negative index is refused here too, so callers test for an optional accessor before they ask
  // for it.
  const tinygltf::Accessor& Accessor(int index) const {
    if (index < 0 || index >= static_cast<int>(in_.accessors.size())) throw Refused("a missing accessor");
    return in_.accessors[static_cast<std::size_t>(index)];
  }

  // The first byte of `count` elements of `bytes` each in a buffer view, and their stride, checked to lie
  // inside the view and its buffer.
  std::pair<const std::uint8_t*, std::size_t> Elements(int view, std::size_t offset, int bytes, std::size_t count,
                                                       bool packed = false) const {
    if (view < 0 || view >= static_cast<int>(in_.bufferViews.size())) throw Refused("a missing buffer view");
    const tinygltf::BufferView& v = in_.bufferViews[static_cast<std::size_t>(view)];
    if (v.buffer < 0 || v.buffer >= static_cast<int>(in_.buffers.size())) throw Refused("a missing buffer");
    const std::vector<unsigned char>& buffer = in_.buffers[static_cast<std::size_t>(v.buffer)].data;
    // A byteStride of 0 means the elements follow each other directly. Sparse indices and values
    // ask for `packed`, which ignores the view's stride.
    const std::size_t stride = packed || v.byteStride == 0 ? static_cast<std::size_t>(bytes) : v.byteStride;
    // This also catches component types of unknown size, whose byte count is not positive. A
    // stride shorter than an element would make elements overlap.
    if (bytes <= 0 || stride < static_cast<std::size_t>(bytes)) throw Refused("a buffer view's stride");
    // The last element needs its own bytes but no full stride after it: three elements of 12 bytes
    // with a stride of 32 span 2 * 32 + 12 = 76 bytes, not 96. No elements need no room.
    const std::size_t span = count == 0 ? 0 : offset + (count - 1) * stride + static_cast<std::size_t>(bytes);
    if (span > v.byteLength || v.byteOffset + v.byteLength > buffer.size())
      throw Refused("an accessor reaching past its buffer");
    return {buffer.data() + v.byteOffset + offset, stride};
  }

  // The indices are returned unchecked against the accessor's length; Floats does that as it
  // applies each one.
  std::vector<std::uint32_t> SparseIndices(const tinygltf::Accessor& a, std::size_t count) const {
    const int type = a.sparse.indices.componentType;
    const int size = tinygltf::GetComponentSizeInBytes(static_cast<std::uint32_t>(type));
    const auto [data, stride] =
        Elements(a.sparse.indices.bufferView, static_cast<std::size_t>(a.sparse.indices.byteOffset), size,
                 count, true);
    std::vector<std::uint32_t> out(count);
    for (std::size_t k = 0; k < count; ++k)
      out[k] = static_cast<std::uint32_t>(Component(data + k * stride, type, false));
    return out;
  }

  // Returns -1 for a material slot without a texture, which is allowed. An index that is given
  // must lead through a texture to an image, and it is compared with out_.images, so ReadImages
  // has to run first.
  int ImageOfTexture(int texture) const {
    if (texture < 0) return -1;
    if (texture >= static_cast<int>(in_.textures.size())) throw Refused("a material's missing texture");
    const int source = in_.textures[static_cast<std::size_t>(texture)].source;
    if (source < 0 || source >= static_cast<int>(out_.images.size())) throw Refused("a texture's missing image");
    return source;
  }

  void ReadImages() {
    for (const tinygltf::Image& image : in_.images) {
      ModelImage& out = out_.images.emplace_back();
      out.name = image.name;
      out.width = image.width;
      out.height = image.height;
      // Only 16-bit images take two bytes per channel; others are read as one byte per channel.
      const int channels = image.component, bytes = image.bits == 16 ? 2 : 1;
      const std::size_t pixels = static_cast<std::size_t>(std::max(0, image.width)) *
                                 static_cast<std::size_t>(std::max(0, image.height));
      // The decoded bytes must cover each pixel before the loop below indexes them. An image that
      // has a size but too little data is refused here.
      if (channels < 1 || channels > 4 || image.image.size() < pixels * channels * bytes)
        throw Refused("image " + image.name + " was not decoded");
      out.rgba.resize(pixels * 4);
      for (std::size_t p = 0; p < pixels; ++p) {
        // 16-bit channels keep their high byte (little-endian: the second).
        const auto channel = [&](int c) { return image.image[(p * channels + c) * bytes + (bytes - 1)]; };
        // Any layout becomes RGBA. One channel is grey, two are grey and alpha, three are RGB and
        // four RGBA. Grey fills red, green and blue, and a missing alpha becomes 255, opaque.
        const std::uint8_t grey = channel(0);
        out.rgba[p * 4] = grey;
        out.rgba[p * 4 + 1] = channels >= 3 ? channel(1) : grey;
        out.rgba[p * 4 + 2] = channels >= 3 ? channel(2) : grey;
        out.rgba[p * 4 + 3] = channels == 4 ? channel(3) : channels == 2 ? channel(1) : 255;
      }
    }
  }

  ModelTextureRef Texture(int texture, int uvSet) const {
    // Vertices carry two sets of texture coordinates, uv0 and uv1, so a higher set number falls
    // back to 1.
    return {ImageOfTexture(texture), std::clamp(uvSet, 0, 1)};
  }

  void ReadMaterials() {
    for (const tinygltf::Material& m : in_.materials) {
      ModelMaterial& out = out_.materials.emplace_back();
      out.name = m.name;
      const auto& pbr = m.pbrMetallicRoughness;
      // The loops stop at the shorter of the two lengths, so components the file leaves out keep
      // ModelMaterial's own values.
      for (std::size_t i = 0; i < 4 && i < pbr.baseColorFactor.size(); ++i)
        out.baseColor[static_cast<int>(i)] = static_cast<float>(pbr.baseColorFactor[i]);
      out.metallic = static_cast<float>(pbr.metallicFactor);
      out.roughness = static_cast<float>(pbr.roughnessFactor);
      for (std::size_t i = 0; i < 3 && i < m.emissiveFactor.size(); ++i)
        out.emissive[static_cast<int>(i)] = static_cast<float>(m.emissiveFactor[i]);
      // Blender writes emission stronger than 1 as this extension.
      if (const auto strength = m.extensions.find("KHR_materials_emissive_strength");
          strength != m.extensions.end() && strength->second.Has("emissiveStrength"))
        out.emissive *= static_cast<float>(strength->second.Get("emissiveStrength").GetNumberAsDouble());
      out.baseColorTexture = Texture(pbr.baseColorTexture.index, pbr.baseColorTexture.texCoord);
      out.metallicRoughnessTexture =
          Texture(pbr.metallicRoughnessTexture.index, pbr.metallicRoughnessTexture.texCoord);
      out.normalTexture = Texture(m.normalTexture.index, m.normalTexture.texCoord);
      out.normalScale = static_cast<float>(m.normalTexture.scale);
      out.emissiveTexture = Texture(m.emissiveTexture.index, m.emissiveTexture.texCoord);
      // A mode that is neither MASK nor BLEND counts as opaque.
      out.alphaMode = m.alphaMode == "MASK" ? AlphaMode::Mask : m.alphaMode == "BLEND" ? AlphaMode::Blend
                                                                                       : AlphaMode::Opaque;
      out.alphaCutoff = static_cast<float>(m.alphaCutoff);
      out.doubleSided = m.doubleSided;
    }
  }

  // The attribute's accessor, or -1 when the primitive has none.
  static int Attribute(const tinygltf::Primitive& p, const char* name) {
    const auto at = p.attributes.find(name);
    return at == p.attributes.end() ? -1 : at->second;
  }

  // The positions set the vertex count, and the other attributes must match it. Flags record which
  // optional attributes were present, since an absent one leaves the vertex fields as they were
  // constructed.
  ModelPrimitive ReadPrimitive(const tinygltf::Primitive& p) const {
    // A mode of -1 means the file named none, and triangles are glTF's default.
    if (p.mode != TINYGLTF_MODE_TRIANGLES && p.mode != -1) throw Refused("a primitive that is not triangles");
    const int position = Attribute(p, "POSITION");
    if (position < 0) throw Refused("a primitive without positions");
    ModelPrimitive out;
    const std::vector<float> positions = Floats(position, 3);
    const std::size_t count = positions.size() / 3;
    out.vertices.resize(count);
    for (std::size_t i = 0; i < count; ++i)
      out.vertices[i].position = Mirrored(glm::make_vec3(&positions[i * 3]));
    if (const int a = Attribute(p, "NORMAL"); a >= 0) {
      out.hasNormals = true;
      ForEach(Floats(a, 3), 3, count, [&](std::size_t i, const float* f) {
        out.vertices[i].normal = Mirrored(glm::make_vec3(f));
      });
    }
    if (const int a = Attribute(p, "TANGENT"); a >= 0) {
      out.hasTangents = true;
      // Mirroring turns the bitangent round as well.
      ForEach(Floats(a, 4), 4, count, [&](std::size_t i, const float* f) {
        // The bitangent is the cross product of normal and tangent times this sign. The cross
        // product of two mirrored vectors is the mirrored one negated, so 1 becomes -1 and -1
        // becomes 1.
        out.vertices[i].tangent = {f[0], f[1], -f[2], f[3] < 0.0f ? 1.0f : -1.0f};
      });
    }
    if (const int a = Attribute(p, "TEXCOORD_0"); a >= 0)
      ForEach(Floats(a, 2), 2, count, [&](std::size_t i, const float* f) { out.vertices[i].uv0 = {f[0], f[1]}; });
    if (const int a = Attribute(p, "TEXCOORD_1"); a >= 0) {
      out.hasUv1 = true;
      ForEach(Floats(a, 2), 2, count, [&](std::size_t i, const float* f) { out.vertices[i].uv1 = {f[0], f[1]}; });
    }
    const int joints = Attribute(p, "JOINTS_0"), weights = Attribute(p, "WEIGHTS_0");
    // The two tests differ when just one of the attributes is present, and half a skinning record
    // cannot be used.
    if ((joints >= 0) != (weights >= 0)) throw Refused("joints without weights, or weights without joints");
    if (joints >= 0) {
      out.skinned = true;
      const std::vector<std::uint32_t> j = Integers(joints, 4);
      const std::vector<float> w = Floats(weights, 4);
      if (j.size() != count * 4 || w.size() != count * 4) throw Refused("joints or weights of another length");
      for (std::size_t i = 0; i < count; ++i) {
        ModelVertex& v = out.vertices[i];
        // Joints are stored in 16 bits. Clamping keeps a large number large: a plain cast would
        // turn 65536 into 0, which looks like a real joint, and CheckSkinnedMeshes could not
        // notice.
        for (int k = 0; k < 4; ++k) v.joints[k] = static_cast<std::uint16_t>(std::min(j[i * 4 + k], 65535u));
        v.weights = glm::make_vec4(&w[i * 4]);
        // Weights that do not add up to one would shrink the vertex towards the origin.
        const float sum = v.weights.x + v.weights.y + v.weights.z + v.weights.w;
        // Weights 0.5, 0.25, 0, 0 add up to 0.75 and become about 0.667 and 0.333. When the sum is
        // practically zero the division is avoided and the vertex follows its first joint alone.
        v.weights = sum > 1e-6f ? v.weights / sum : glm::vec4(1, 0, 0, 0);
      }
    }
    if (p.indices >= 0) {
      out.indices = Integers(p.indices, 1);
      // Checked here, once, so that code using the primitive can index its vertices directly.
      if (std::any_of(out.indices.begin(), out.indices.end(), [&](std::uint32_t i) { return i >= count; }))
        throw Refused("an index past the primitive's vertices");
    } else {
      // Without an index list the vertices are taken in order, so later code sees an indexed
      // primitive either way.
      out.indices.resize(count);
      for (std::size_t i = 0; i < count; ++i) out.indices[i] = static_cast<std::uint32_t>(i);
    }
    // Integer division drops an unfinished triangle at the end: 8 indices become 6.
    out.indices.resize(out.indices.size() / 3 * 3);
    // A negative material passes and is kept, meaning that the primitive has none.
    if (p.material >= static_cast<int>(out_.materials.size())) throw Refused("a primitive's missing material");
    out.material = p.material;
    return out;
  }

  template <typename Each>
  static void ForEach(const std::vector<float>& values, int width, std::size_t count, Each each) {
    // Guards the pointer given to `each`, which reads `width` floats from it, and the vertex index
    // the callbacks write to.
    if (values.size() != count * static_cast<std::size_t>(width))
      throw Refused("an attribute of another length than the positions");
    for (std::size_t i = 0; i < count; ++i) each(i, &values[i * static_cast<std::size_t>(width)]);
  }

  void ReadMeshes() {
    for (const tinygltf::Mesh& mesh : in_.meshes) {
      ModelMesh& out = out_.meshes.emplace_back();
      out.name = mesh.name;
      for (const tinygltf::Primitive& p : mesh.primitives) out.primitives.push_back(ReadPrimitive(p));
    }
  }

  // -1 is how the file's records say "none", so it is accepted; anything lower, or at or past
  // `size`, is not.
  static bool Valid(int index, std::size_t size) { return index >= -1 && index < static_cast<int>(size); }

  void ReadNodes() {
    const std::size_t n = in_.nodes.size();
    // All nodes are created up front because a child may come later in the file than its parent,
    // and its parent field is written while the parent is being read.
    out_.nodes.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
      const tinygltf::Node& node = in_.nodes[i];
      ModelNode& out = out_.nodes[i];
      out.name = node.name;
      // Skins are counted in the source because ReadSkins, which needs the finished nodes, has not
      // run yet.
      if (!Valid(node.mesh, in_.meshes.size()) || !Valid(node.skin, in_.skins.size()) ||
          !Valid(node.camera, in_.cameras.size()))
        throw Refused("node " + node.name + " names a missing mesh, skin or camera");
      out.mesh = node.mesh;
      out.skin = node.skin;
      out.camera = node.camera;
      if (node.matrix.size() == 16) {
        glm::mat4 m(1.0f);
        // Both glTF and glm store matrices column by column, so the sixteen numbers are copied
        // straight across.
        for (int k = 0; k < 16; ++k) glm::value_ptr(m)[k] = static_cast<float>(node.matrix[static_cast<std::size_t>(k)]);
        glm::vec3 skew;
        glm::vec4 perspective;
        // The whole matrix is mirrored before it is split, so the parts must not be mirrored
        // again. Skew and perspective are dropped, since a rest pose keeps only scale, rotation
        // and translation.
        glm::decompose(Mirrored(m), out.rest.scale, out.rest.rotation, out.rest.translation, skew, perspective);
      } else {
        if (node.translation.size() == 3)
          out.rest.translation = Mirrored(glm::vec3(node.translation[0], node.translation[1], node.translation[2]));
        if (node.rotation.size() == 4)
          out.rest.rotation = glm::normalize(Mirrored(glm::quat(static_cast<float>(node.rotation[3]),
                                                                static_cast<float>(node.rotation[0]),
                                                                static_cast<float>(node.rotation[1]),
                                                                static_cast<float>(node.rotation[2]))));
        // Scale is not mirrored: negating z on both sides of a scale leaves it as it was.
        if (node.scale.size() == 3) out.rest.scale = glm::vec3(node.scale[0], node.scale[1], node.scale[2]);
      }
      for (int child : node.children) {
        // A parent of 0 or more means another node, or this one, has already claimed the child.
        // Refusing it keeps the nodes a forest, with at most one parent each.
        if (child < 0 || child >= static_cast<int>(n) || out_.nodes[static_cast<std::size_t>(child)].parent >= 0 ||
            child == static_cast<int>(i))
          throw Refused("node " + node.name + " has a child that is missing or has another parent");
        out_.nodes[static_cast<std::size_t>(child)].parent = static_cast<int>(i);
        out.children.push_back(child);
      }
    }
    // A parent chain that comes back to itself would never end: every chain must reach a root.
    for (std::size_t i = 0; i < n; ++i) {
      int at = static_cast<int>(i);
      for (std::size_t steps = 0; at >= 0; ++steps) {
        // A chain without a loop visits at most n nodes before it reaches a root, so a longer walk
        // must be going round.
        if (steps > n) throw Refused("nodes that are their own ancestors");
        at = out_.nodes[static_cast<std::size_t>(at)].parent;
      }
    }
    // A file that names no default scene uses its first one.
    const int scene = in_.defaultScene >= 0 ? in_.defaultScene : 0;
    if (scene < static_cast<int>(in_.scenes.size())) {
      // Scene entries that are out of range or have a parent are skipped rather than refused. A
      // node with a parent is reached through that parent, so listing it as well would visit it
      // twice.
      for (int root : in_.scenes[static_cast<std::size_t>(scene)].nodes)
        if (root >= 0 && root < static_cast<int>(n) && out_.nodes[static_cast<std::size_t>(root)].parent < 0)
          out_.roots.push_back(root);
    } else {
      // With no usable scene, each node without a parent becomes a root.
      for (std::size_t i = 0; i < n; ++i)
        if (out_.nodes[i].parent < 0) out_.roots.push_back(static_cast<int>(i));
    }
  }

  void ReadSkins() {
    for (const tinygltf::Skin& skin : in_.skins) {
      ModelSkin& out = out_.skins.emplace_back();
      out.name = skin.name;
      // The limit is tested before any joint is copied, and the message gives both numbers so that
      // the model can be cut down to fit.
      if (static_cast<int>(skin.joints.size()) > GltfReader::kMaxJoints)
        throw Refused("skin " + skin.name + " has " + std::to_string(skin.joints.size()) + " joints, at most " +
                      std::to_string(GltfReader::kMaxJoints) + " are drawn");
      for (int joint : skin.joints) {
        if (joint < 0 || joint >= static_cast<int>(out_.nodes.size())) throw Refused("a skin's missing joint");
        out.joints.push_back(joint);
      }
      // A skin without inverse bind matrices gets identities, so each joint has a matrix in either
      // case.
      out.inverseBinds.assign(out.joints.size(), glm::mat4(1.0f));
      if (skin.inverseBindMatrices >= 0) {
        const std::vector<float> m = Floats(skin.inverseBindMatrices, 16);
        if (m.size() != out.joints.size() * 16) throw Refused("a skin's inverse binds of another count");
        // Joint positions and vertices are mirrored, so the bind matrices that connect them have
        // to be mirrored in the same way.
        for (std::size_t j = 0; j < out.joints.size(); ++j) out.inverseBinds[j] = Mirrored(glm::make_mat4(&m[j * 16]));
      }
    }
  }

  // A skinned primitive's joints must be joints of the skin its node wears.
  void CheckSkinnedMeshes() const {
    // The test is made per node because two nodes may share a mesh and wear different skins.
    for (const ModelNode& node : out_.nodes) {
      if (node.mesh < 0) continue;
      const std::size_t joints =
          node.skin >= 0 ? out_.skins[static_cast<std::size_t>(node.skin)].joints.size() : 0;
      for (const ModelPrimitive& p : out_.meshes[static_cast<std::size_t>(node.mesh)].primitives) {
        if (!p.skinned) continue;
        for (const ModelVertex& v : p.vertices)
          for (int k = 0; k < 4; ++k)
            if (v.weights[k] > 0.0f && v.joints[k] >= joints)
              throw Refused("mesh of node " + node.name + " names a joint its skin does not have");
      }
    }
  }

  void ReadAnimations() {
    for (const tinygltf::Animation& animation : in_.animations) {
      ModelAnimation& out = out_.animations.emplace_back();
      out.name = animation.name;
      // All samplers are in place before the channels are read. Channels refer to them by index,
      // and MirrorValues remembers them by address, which growth of the vector would change.
      for (const tinygltf::AnimationSampler& s : animation.samplers) {
        AnimationSampler& sampler = out.samplers.emplace_back();
        // An interpolation name that is not recognised is treated as linear.
        sampler.interpolation = s.interpolation == "STEP"          ? Interpolation::Step
                                : s.interpolation == "CUBICSPLINE" ? Interpolation::CubicSpline
                                                                   : Interpolation::Linear;
        sampler.times = Floats(s.input, 1);
        // Equal neighbouring times are allowed; only a step backwards is refused.
        if (!std::is_sorted(sampler.times.begin(), sampler.times.end()))
          throw Refused("animation " + animation.name + " has key times out of order");
        // Four floats are read whatever the path: a translation or scale fills three and leaves w
        // at 0, and a rotation uses all four.
        const std::vector<float> values = Floats(s.output, 4);
        // A cubic spline stores an in-tangent, a value and an out-tangent per key, so 2 keys need
        // 6 entries, or 24 floats.
        const std::size_t keys = sampler.times.size() * (sampler.interpolation == Interpolation::CubicSpline ? 3 : 1);
        if (values.size() != keys * 4) throw Refused("animation " + animation.name + " has values of another count");
        for (std::size_t k = 0; k < keys; ++k) sampler.values.push_back(glm::make_vec4(&values[k * 4]));
        // The times are sorted, so the last is the sampler's end, and the animation lasts as long
        // as its longest sampler.
        if (!sampler.times.empty()) out.duration = std::max(out.duration, sampler.times.back());
      }
      for (const tinygltf::AnimationChannel& c : animation.channels) {
        AnimatedPath path;
        if (c.target_path == "translation") path = AnimatedPath::Translation;
        else if (c.target_path == "rotation") path = AnimatedPath::Rotation;
        else if (c.target_path == "scale") path = AnimatedPath::Scale;
        else continue;  // morph weights: the figures have none
        if (c.target_node < 0 || c.target_node >= static_cast<int>(out_.nodes.size()) || c.sampler < 0 ||
            c.sampler >= static_cast<int>(out.samplers.size()))
          throw Refused("animation " + animation.name + " has a channel to a missing node or sampler");
        out.channels.push_back({c.target_node, path, c.sampler});
        // Mirroring waits until a channel is read because a sampler does not know whether it holds
        // positions, rotations or scales.
        MirrorValues(out.samplers[static_cast<std::size_t>(c.sampler)], path);
      }
    }
  }

  // Samplers shared by channels of one path are mirrored once.
  void MirrorValues(AnimationSampler& sampler, AnimatedPath path) {
    // Scale leaves before the set is touched. For the others insert reports whether the sampler is
    // new, since mirroring twice would restore the file's values.
    if (path == AnimatedPath::Scale || !mirrored_.insert(&sampler).second) return;
    // Spline tangents are in this list too and take the same sign changes as the values, because
    // mirroring is linear.
    for (glm::vec4& v : sampler.values) {
      if (path == AnimatedPath::Translation) v.z = -v.z;
      else v = {-v.x, -v.y, v.z, v.w};
    }
  }

  void ReadCameras() {
    for (const tinygltf::Camera& camera : in_.cameras) {
      ModelCamera& out = out_.cameras.emplace_back();
      out.name = camera.name;
      out.perspective = camera.type != "orthographic";
      if (out.perspective) {
        // glTF gives the vertical angle in radians; it is kept in degrees, the unit LensProjection
        // takes.
        out.fieldOfView = static_cast<float>(glm::degrees(camera.perspective.yfov));
        out.aspect = static_cast<float>(camera.perspective.aspectRatio);
        out.nearClip = static_cast<float>(camera.perspective.znear);
        // A perspective camera may leave out its far plane, which then reads as 0. The farClip
        // that ModelCamera starts with is kept in that case.
        if (camera.perspective.zfar > 0) out.farClip = static_cast<float>(camera.perspective.zfar);
      } else {
        out.nearClip = static_cast<float>(camera.orthographic.znear);
        out.farClip = static_cast<float>(camera.orthographic.zfar);
      }
    }
  }

  // Only a reference: the parsed source must outlive the Converter, as it does in Read.
  const tinygltf::Model& in_;
  Model out_;
  // Addresses of the samplers MirrorValues has already changed, kept across all animations of the
  // file.
  std::set<const AnimationSampler*> mirrored_;
};

}  // namespace

std::optional<Model> GltfReader::Read(std::span<const std::uint8_t> glb, std::string& error) {
  tinygltf::TinyGLTF loader;
  // Keeps the extras as JSON text; Convert reads that text and would otherwise find it empty.
  loader.SetStoreOriginalJSONForExtrasAndExtensions(true);
  tinygltf::Model source;
  std::string warning;
  error.clear();
  // The loader takes a 32-bit length, so a larger input is turned away before the cast could cut
  // its size short.
  if (glb.size() > 0xffffffffu || !loader.LoadBinaryFromMemory(&source, &error, &warning, glb.data(),
                                                                static_cast<unsigned>(glb.size()))) {
    // The size test fails without calling the loader, so it leaves no message; this supplies one.
    if (error.empty()) error = "not a glTF binary";
    return std::nullopt;
  }
  try {
    return Converter(source).Convert();
  } catch (const Refused& fault) {
    error = fault.what();
    return std::nullopt;
  }
}

std::optional<Model> GltfReader::ReadFile(const std::string& path, std::string& error) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    error = "cannot read " + path;
    return std::nullopt;
  }
  // The braces matter: with parentheses this line could be parsed as a function declaration.
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  std::optional<Model> model = Read(bytes, error);
  // Read reports what is wrong but does not know the file, so the path is put in front.
  if (!model) error = path + ": " + error;
  return model;
}

}  // namespace render
