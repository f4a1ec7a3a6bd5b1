// One running copy per settings folder: a second copy is turned away, but a folder that
// cannot hold a lock turns nobody away.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "shell/qt/single_instance.h"

namespace varno::shell {
namespace {

TEST(SingleInstance, OnlyACopyHoldingTheLockRefusesAnother) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    SingleInstance first(dir.path());
    ASSERT_TRUE(first.acquire());
    SingleInstance second(dir.path());
    EXPECT_FALSE(second.acquire());

    // The settings folder could not be made: a file stands where it should be.
    const QString blocked = dir.filePath(QStringLiteral("VARNO"));
    QFile file(blocked);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    SingleInstance unlockable(blocked);
    EXPECT_TRUE(unlockable.acquire());
}

} // namespace
} // namespace varno::shell
