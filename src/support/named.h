#pragma once

#include <QString>

/// Gives \a object its name, by which tests, style sheets and screen readers find it.
template<typename Object>
Object *named(const QString &name, Object *object)
{
    object->setObjectName(name);
    return object;
}
