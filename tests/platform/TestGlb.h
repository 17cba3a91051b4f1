#pragma once

#include "platform/math/Math.h"
#include "platform/storage/Files.h"
#include "tests/support/Sandbox.h"

#include <QtEndian>

#include <functional>

#include <nlohmann/json.hpp>

namespace Orvex::Testing {

/// A small .glb file, in glTF's own coordinates. Its document may be edited freely, also into nonsense.
class TestGlb {
public:
    using Json = nlohmann::json;

    explicit TestGlb(const std::string& aName) {
        Document = {{"asset", {{"version", "2.0"}}}, {"scenes", {{{"name", aName}, {"nodes", Json::array()}}}}};
    }

    static Json Unlit(float aRed, float aGreen, float aBlue) {
        return {{"pbrMetallicRoughness", {{"baseColorFactor", {aRed, aGreen, aBlue, 1}}}},
                {"extensions", {{"KHR_materials_unlit", Json::object()}}}};
    }

    int AddAccessor(const std::vector<float>& aNumbers, int aComponents) {
        const char* types[] = {"SCALAR", "VEC2", "VEC3", "VEC4"};
        return Add("accessors", {{"bufferView", AddView(aNumbers)},
                                 {"componentType", 5126},
                                 {"count", aNumbers.size() / aComponents},
                                 {"type", types[aComponents - 1]}});
    }

    /// Draws the node's mesh as triangles between these of its corners.
    void SetTriangles(int aNode, const std::vector<quint32>& aCorners) {
        const int indices = Add("accessors", {{"bufferView", AddView(aCorners)},
                                              {"componentType", 5125},
                                              {"count", aCorners.size()},
                                              {"type", "SCALAR"}});
        Document["meshes"][Document["nodes"][aNode]["mesh"].get<int>()]["primitives"][0]["indices"] = indices;
    }

    /// A top-level square, one metre wide, that faces a camera looking along the scene's +z. Answers its node.
    int AddSquare(const std::string& aName, const Json& aMaterial, Vector3 aCentre = Vector3(0)) {
        constexpr float H = 0.5f;
        const int corners = AddAccessor({-H, -H, 0, H, -H, 0, H, H, 0, H, H, 0, -H, H, 0, -H, -H, 0}, 3);
        const Json primitive = {{"attributes", {{"POSITION", corners}}}, {"material", Add("materials", aMaterial)}};
        const int mesh = Add("meshes", {{"primitives", Json::array({primitive})}});
        const int node =
            Add("nodes", {{"name", aName}, {"mesh", mesh}, {"translation", {aCentre.x, aCentre.y, aCentre.z}}});
        Document["scenes"][0]["nodes"].push_back(node);
        return node;
    }

    /// Moves a node from the origin to aTo in two seconds.
    void AddSlide(int aNode, Vector3 aTo) {
        const Json sampler = {{"input", AddAccessor({0, 2}, 1)},
                              {"output", AddAccessor({0, 0, 0, aTo.x, aTo.y, aTo.z}, 3)}};
        const Json channel = {{"sampler", 0}, {"target", {{"node", aNode}, {"path", "translation"}}}};
        Add("animations", {{"samplers", Json::array({sampler})}, {"channels", Json::array({channel})}});
    }

    QByteArray Bytes() const {
        Json document = Document;
        if (!_Binary.isEmpty())
            document["buffers"][0]["byteLength"] = _Binary.size();
        return Pack(QByteArray::fromStdString(document.dump()),
                    _Binary.isEmpty() ? QByteArray() : Word(_Binary.size()) + QByteArray("BIN\0", 4) + _Binary);
    }

    /// A copy of a .glb file whose document has undergone aChange.
    static QByteArray Edit(const QByteArray& aGlb, const std::function<void(Json&)>& aChange) {
        constexpr qsizetype HEADER = 12;
        const qsizetype length = qFromLittleEndian<quint32>(aGlb.constData() + HEADER);
        Json document = Json::parse(aGlb.mid(HEADER + 8, length).toStdString());
        aChange(document);
        return Pack(QByteArray::fromStdString(document.dump()), aGlb.mid(HEADER + 8 + length));
    }

    /// Answers the path of a new file in the test's folder.
    static QString Save(const QByteArray& aBytes) {
        static int count = 0;
        const QString path = Sandbox::Folder() + "/bundle" + QString::number(++count);
        WriteFile(path, aBytes);
        return path;
    }

    QString Save() const { return Save(Bytes()); }

    Json Document;

private:
    /// The file of that document, followed by the chunks that come after it.
    static QByteArray Pack(QByteArray aText, const QByteArray& aLaterChunks) {
        aText.append(-aText.size() & 3, ' ');
        const QByteArray chunks = Word(aText.size()) + "JSON" + aText + aLaterChunks;
        return "glTF" + Word(2) + Word(12 + chunks.size()) + chunks;
    }

    static QByteArray Word(qsizetype aValue) {
        QByteArray bytes(4, 0);
        qToLittleEndian(quint32(aValue), bytes.data());
        return bytes;
    }

    template <class T>
    int AddView(const std::vector<T>& aValues) {
        const qsizetype bytes = qsizetype(aValues.size() * sizeof(T));
        const int view = Add("bufferViews", {{"buffer", 0}, {"byteOffset", _Binary.size()}, {"byteLength", bytes}});
        _Binary.append(reinterpret_cast<const char*>(aValues.data()), bytes);
        return view;
    }

    int Add(const char* aList, Json aEntry) {
        Document[aList].push_back(std::move(aEntry));
        return int(Document[aList].size()) - 1;
    }

    QByteArray _Binary;
};

} // namespace Orvex::Testing
