/*
 * Checks that JSON is read strictly and that files and settings survive interrupted or failed
 * writes. The JSON tests cover defaults, wrong kinds, depth and order. The storage tests save an
 * old value, disturb the next write by killing the process or by leaving no room, and then read
 * the old value back. DieAfter runs its steps in a process that ends afterwards, so what is read
 * later can only come from the disk.
 */
#include <QLockFile>

#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"
#include "platform/storage/Json.h"
#include "platform/storage/StoredSettings.h"
#include "tests/support/DieAfter.h"
#include "tests/support/NoRoomLeft.h"
#include "tests/support/Sandbox.h"

namespace Orvex {
namespace {

using Testing::DieAfter;

TEST(Json, AbsentMembersTakeTheirDefaultAndWrongKindsThrow) {
    const Json bike = ParseJsonObject(R"({"name":"Ré","price":7.9,"huge":1e300,"note":null,"tags":["a",1]})");

    EXPECT_EQ(GetString(bike, "name"), QString("Ré"));
    // A null member counts as absent and yields the default.
    EXPECT_EQ(GetString(bike, "note", "none"), "none");
    // Fractions are cut off, so 7.9 gives 7, and a number beyond the range of int is held at its
    // limit instead of overflowing.
    EXPECT_EQ(GetInt(bike, "price"), 7);
    EXPECT_EQ(GetInt(bike, "huge"), std::numeric_limits<int>::max());
    EXPECT_TRUE(GetArray(bike, "parts").empty());

    EXPECT_THROW(GetString(bike, "price"), JsonError);
    EXPECT_THROW(GetBool(bike, "price"), JsonError);
    EXPECT_THROW(GetArray(bike, "name"), JsonError);
    EXPECT_THROW(GetStringList(bike, "tags"), JsonError);
    // Asking something that is not an object is an error too, and does not yield the default.
    EXPECT_THROW(GetInt(Json(), "price"), JsonError);
}

TEST(Json, DepthIsLimitedButBracketsInTextsDoNotCount) {
    // A depth of 3 gives "[[[]]]".
    const auto nested = [](int aDepth) { return QByteArray(aDepth, '[') + QByteArray(aDepth, ']'); };
    EXPECT_TRUE(ParseJson(nested(MAX_JSON_DEPTH)));
    EXPECT_FALSE(ParseJson(nested(MAX_JSON_DEPTH + 1)));
    // The escaped quote does not end the text, so the thousand brackets after it are plain
    // characters.
    EXPECT_TRUE(ParseJson(R"(["\")" + QByteArray(1000, '[') + R"("])"));
    // Here the backslash itself is escaped, so the quote does end the text and the brackets count:
    // 1000 and the outer one exceed the limit.
    EXPECT_FALSE(ParseJson(R"(["\\",)" + nested(1000) + "]"));
    // Valid JSON that is not an object gives null.
    EXPECT_TRUE(ParseJsonObject("[]").is_null());
}

TEST(Json, WritesMembersInTheOrderGiven) {
    EXPECT_EQ(WriteJson({{"z", QString("1")}, {"a", QStringList{"x", "y"}}}), R"({"z":"1","a":["x","y"]})");
}

TEST(Files, AProcessKilledWhileWritingLeavesTheOldFile) {
    const QString path = Folders::PersistentData() + "/cache/document";
    ASSERT_TRUE(WriteFile(path, "old"));

    const int signal = DieAfter([&] {
        // The limit is half of the 100,000 bytes written, so the signal strikes in the middle of
        // the write and the old file must still be whole.
        Testing::DieWhenAFileGrowsPast(50'000);
        WriteFile(path, QByteArray(100'000, 'n'));
    });

    EXPECT_EQ(signal, SIGXFSZ);
    EXPECT_EQ(ReadFile(path), "old");
}

TEST(Files, AWriteThatFindsNoRoomFailsSaysWhyAndLeavesTheOldFile) {
    const QString path = Folders::PersistentData() + "/cache/document";
    // The room left, and how much is written into it: nothing, all of it at the commit, or a part.
    for (const auto& [room, size] : {std::pair<rlim_t, qsizetype>{0, 10}, {0, 100'000}, {5, 10}, {5'000, 100'000}}) {
        ASSERT_TRUE(WriteFile(path, "old"));
        QString reason;
        {
            // The shortage lasts until this block closes. The reason is checked after it, when
            // there is room again.
            const Testing::NoRoomLeft full(room);
            EXPECT_FALSE(WriteFile(path, QByteArray(size, 'n'), &reason)) << room << " " << size;
        }
        EXPECT_TRUE(IsNoRoomError(reason)) << room << " " << size << ": " << reason.toStdString();
        EXPECT_EQ(ReadFile(path), "old") << size;
        // Hidden files are counted too, so a partly written file left beside the document would
        // make this 2.
        EXPECT_EQ(QDir(QFileInfo(path).path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }
}

TEST(Files, OnlyOneEntryOfAFolderIsAPlainName) {
    // Two leading dots do no harm without a separator; only the exact names "." and ".." are
    // refused.
    EXPECT_TRUE(IsPlainFileName(".._bike.glb"));
    // The last name has 200 characters but takes 400 bytes in UTF-8, more than the 255 that common
    // file systems allow.
    for (const QString& name : QStringList{"", ".", "..", "a/b", "a\\b", QString("a") + QChar(0), QString(200, u'é')})
        EXPECT_FALSE(IsPlainFileName(name)) << name.toStdString();
}

TEST(StoredSettings, AChangeThatFindsNoRoomFailsAndLeavesTheOldValues) {
    ASSERT_TRUE(StoredSettings::SetString("MyBike_x", "saved"));
    {
        const Testing::NoRoomLeft full;
        EXPECT_FALSE(StoredSettings::SetString("MyBike_x", "changed"));
        EXPECT_FALSE(StoredSettings::SetString("MyBike_y", "new"));
        EXPECT_EQ(StoredSettings::GetString("MyBike_x"), "saved") << "What is not on disk is not reported as held";
    }
    EXPECT_EQ(StoredSettings::GetString("MyBike_x"), "saved");
    // Reads the file itself, so that a value held only in memory cannot pass for a saved one.
    EXPECT_THAT(ReadFile(Folders::Configuration() + "/settings.ini")->toStdString(), testing::HasSubstr("saved"));
    EXPECT_FALSE(StoredSettings::HasKey("MyBike_y"));
    EXPECT_TRUE(StoredSettings::SetString("MyBike_y", "new"));
    EXPECT_EQ(StoredSettings::GetString("MyBike_y"), "new");
}

TEST(StoredSettings, AChangeSurvivesAKill) {
    // Commas, quotes and the at sign could be taken for syntax of the settings file and must come
    // back unchanged.
    const QString bike = R"({"VariantID":"a,b","AccessoryIDs":["@x"]})";
    DieAfter([&] {
        StoredSettings::SetString("MyBike_x/y", bike);
        // This key is the beginning of the one above, up to the slash. Deleting it must not take
        // the longer key along.
        StoredSettings::SetString("MyBike_x", "gone");
        StoredSettings::DeleteKey("MyBike_x");
        StoredSettings::CountLaunch();
        StoredSettings::CountLaunch();
    });

    EXPECT_EQ(StoredSettings::GetString("MyBike_x/y"), bike);
    EXPECT_FALSE(StoredSettings::HasKey("MyBike_x"));
    EXPECT_EQ(StoredSettings::GetString(StoredSettings::LAUNCH_COUNT), "2");
    // A stored text that is no number yields the given default.
    EXPECT_EQ(StoredSettings::GetInt("MyBike_x/y", -1), -1);
}

TEST(StoredSettings, WhatASaveCutShortLeftIsRemovedUnlessASaveIsUnderWay) {
    ASSERT_TRUE(StoredSettings::SetString("MyBike_x", "saved"));
    const QDir folder(Folders::Configuration());
    ASSERT_TRUE(WriteFile(folder.filePath("settings.ini.Tq3xZ8"), "[General]\nMyBike_x=sav"));
    {
        // The held lock stands for a save in another process, whose unfinished file must stay.
        // When the block ends the lock is released, and the same call then removes the file.
        QLockFile saving(folder.filePath("settings.ini.lock"));
        ASSERT_TRUE(saving.lock());
        StoredSettings::RemoveLeftovers();
        EXPECT_TRUE(folder.exists("settings.ini.Tq3xZ8")) << "Another process is writing it";
    }
    StoredSettings::RemoveLeftovers();
    // The pattern also matches the lock file, so neither it nor the unfinished file may remain.
    EXPECT_EQ(folder.entryList({"settings.ini*"}, QDir::Files | QDir::Hidden), QStringList{"settings.ini"});
    EXPECT_EQ(StoredSettings::GetString("MyBike_x"), "saved");
}

} // namespace
} // namespace Orvex
