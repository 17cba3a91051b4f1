/*
 * Writes, reads and removes secrets through a SecretStore on a private keyring that is started
 * before each test. Each operation returns a promise, which Settle waits for before the next
 * begins.
 */
#include "tests/support/Driver.h"
#include "tests/support/PrivateKeyring.h"

#include "platform/storage/SecretStore.h"

namespace Orvex::Testing {
namespace {

class SecretStoreTest : public testing::Test {
protected:
    void SetUp() override { PrivateKeyring::Start(); }

    // The service name contains the name of the running test, so entries left by one test are not
    // found by another.
    SecretStore Store{"Orvex test " + QString::fromUtf8(testing::UnitTest::GetInstance()->current_test_info()->name())};
};

TEST_F(SecretStoreTest, KeepsReplacesAndRemovesASecret) {
    EXPECT_EQ(Settle(Store.Read("token")).Value(), std::nullopt);

    Settle(Store.Write("token", "first"));
    Settle(Store.Write("token", "sécret ✓"));
    EXPECT_EQ(Settle(Store.Read("token")).Value(), QString("sécret ✓"));

    Settle(Store.Remove("token"));
    EXPECT_EQ(Settle(Store.Read("token")).Value(), std::nullopt);
    EXPECT_TRUE(Settle(Store.Remove("token")).IsResolved()) << "Removing nothing is no failure";
}

TEST_F(SecretStoreTest, KeepsTheKeysOfAServiceApart) {
    Settle(Store.Write("a", "1"));
    Settle(Store.Write("b", "2"));
    EXPECT_EQ(Settle(Store.Read("a")).Value(), QString("1"));
    EXPECT_EQ(Settle(SecretStore("Another service").Read("a")).Value(), std::nullopt);
}

} // namespace
} // namespace Orvex::Testing
