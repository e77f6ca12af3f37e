#pragma once

#include <QObject>

#include <functional>

// Each layer's tests build into one executable; every test class registers itself here and
// ctest runs each class on its own by passing its name as the first argument.
namespace testregistry {
using Factory = std::function<QObject*()>;
bool add(const char* name, Factory factory);
} // namespace testregistry

#define SANSU_TEST(Class) static const bool registered_##Class = testregistry::add(#Class, [] { return new Class; });
