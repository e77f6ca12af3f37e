/*
 * Runs the registered test classes one after another in name order and makes the exit status 1 if
 * one of them failed. A first argument that matches a registered name limits the run to that
 * class.
 */
#include "testregistry.h"

#include <QTest>

#ifdef SANSU_TEST_GUI
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif

#include <map>
#include <memory>
#include <string>

namespace {
std::map<std::string, testregistry::Factory>& registry()
{
    // Built on first use, so registrations made while other files' statics are initialised find it
    // ready in any order.
    static std::map<std::string, testregistry::Factory> tests;
    return tests;
}
} // namespace

bool testregistry::add(const char* name, Factory factory)
{
    registry().emplace(name, std::move(factory));
    return true;
}

int main(int argc, char* argv[])
{
    TestApplication app(argc, argv);
    QStringList args = app.arguments();
    std::string only;
    if (args.size() > 1 && registry().count(args.at(1).toStdString())) {
        only = args.at(1).toStdString();
        // QTest would otherwise take the class name for a test function.
        args.removeAt(1);
    }
    int failed = 0;
    for (const auto& [name, factory] : registry()) {
        if (!only.empty() && name != only)
            continue;
        std::unique_ptr<QObject> test(factory());
        failed += QTest::qExec(test.get(), args) != 0;
    }
    return failed == 0 ? 0 : 1;
}
