// Bakes the studio into the cube map that Qt Quick 3D takes as a ready light probe: a KTX file whose first five levels
// hold the reflection at roughness 0, 0.2 ... 0.8 and whose sixth holds the diffuse light. Qt's own baker needs a
// display, and baking at start-up takes seconds.

#include <fstream>
#include <iostream>
#include <string_view>
#include <vector>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/packing.hpp>

#include "Studio.h"

namespace {

using glm::vec3;

constexpr std::uint32_t FACE_SIZE = 256;
constexpr std::uint32_t FACES = 6;
constexpr std::uint32_t LEVELS = 6;

/// A direction around +z, and how much the light from there counts.
struct Sample {
    vec3 Direction;
    float Weight;
};

/// Evenly spread over the lobe of a level: GGX for the reflections, the cosine for the diffuse light.
std::vector<Sample> LobeOf(std::uint32_t aLevel) {
    if (aLevel == 0)
        return {{{0, 0, 1}, 1}};
    const bool isDiffuse = aLevel == LEVELS - 1;
    const float alpha = std::pow(float(aLevel) / float(LEVELS - 1), 2.0f);
    const int count = 32 << aLevel;
    std::vector<Sample> lobe;
    for (int i = 0; i < count; ++i) {
        const float share = (float(i) + 0.5f) / float(count);
        const float tilt =
            isDiffuse ? std::asin(std::sqrt(share)) : 2 * std::atan(alpha * std::sqrt(share / (1 - share)));
        const float turn = glm::two_pi<float>() * glm::golden_ratio<float>() * float(i);
        const vec3 direction(std::sin(tilt) * std::cos(turn), std::sin(tilt) * std::sin(turn), std::cos(tilt));
        if (direction.z > 0)
            lobe.push_back({direction, isDiffuse ? 1 : direction.z});
    }
    return lobe;
}

vec3 Gather(const vec3& aAxis, const std::vector<Sample>& aLobe) {
    const vec3 across = glm::normalize(glm::cross(aAxis, vec3(0, 1, 0)));
    const glm::mat3 frame(across, glm::cross(aAxis, across), aAxis);
    vec3 sum(0);
    float weight = 0;
    for (const Sample& sample : aLobe) {
        sum += Orvex::Probe::StudioRadiance(frame * sample.Direction) * sample.Weight;
        weight += sample.Weight;
    }
    return sum / weight;
}

/// Where OpenGL looks for a texel of a face; s and t run from -1 to 1.
vec3 DirectionOf(std::uint32_t aFace, float aS, float aT) {
    const vec3 directions[FACES] = {{1, -aT, -aS}, {-1, -aT, aS}, {aS, 1, aT},
                                    {aS, -1, -aT}, {aS, -aT, 1},  {-aS, -aT, -1}};
    return glm::normalize(directions[aFace]);
}

template <class T>
void Write(std::ostream& aFile, T aValue) {
    aFile.write(reinterpret_cast<const char*>(&aValue), sizeof aValue);
}

void WriteHeader(std::ostream& aFile) {
    using namespace std::string_view_literals;
    constexpr std::uint32_t BYTE_ORDER_MARK = 0x04030201, HALF_FLOAT = 0x140B, RGBA = 0x1908, RGBA16F = 0x881A;
    constexpr auto BAKED_MARK = "QT_IBL_BAKER_VERSION\0001\0\0"sv;
    constexpr std::uint32_t MARK_BYTES = BAKED_MARK.size();

    aFile << "\xABKTX 11\xBB\r\n\x1A\n";
    for (const std::uint32_t word : {BYTE_ORDER_MARK, HALF_FLOAT, 2u, RGBA, RGBA16F, RGBA, FACE_SIZE, FACE_SIZE, 0u, 0u,
                                     FACES, LEVELS, MARK_BYTES + 4, MARK_BYTES})
        Write(aFile, word);
    aFile << BAKED_MARK;
}

void WriteLevel(std::ostream& aFile, std::uint32_t aLevel) {
    const std::uint32_t size = FACE_SIZE >> aLevel;
    const std::vector<Sample> lobe = LobeOf(aLevel);
    const auto middleOf = [size](std::uint32_t aTexel) { return float(2 * aTexel + 1) / float(size) - 1; };
    Write(aFile, std::uint32_t(size * size * sizeof(std::uint64_t)));
    for (std::uint32_t face = 0; face < FACES; ++face)
        for (std::uint32_t y = 0; y < size; ++y)
            for (std::uint32_t x = 0; x < size; ++x)
                Write(aFile, glm::packHalf4x16({Gather(DirectionOf(face, middleOf(x), middleOf(y)), lobe), 1}));
}

} // namespace

int main(int aCount, char** aArguments) {
    if (aCount != 2) {
        std::cerr << "Usage: bake-light-probe <output.ktx>\n";
        return 2;
    }
    std::ofstream file(aArguments[1], std::ios::binary);
    WriteHeader(file);
    for (std::uint32_t level = 0; level < LEVELS; ++level)
        WriteLevel(file, level);
    return file.flush() ? 0 : 1;
}
