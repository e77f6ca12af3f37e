#pragma once

#include <QtGlobal>

#include <unistd.h>

// Runs as the unprivileged user and group while it lives, so that file permissions apply to root
// too (root's group would still read what its group may).
class AsNobody {
public:
    AsNobody()
        : root(geteuid() == 0)
    {
        if (root && (setegid(65534) != 0 || seteuid(65534) != 0))
            qFatal("setegid/seteuid(65534) failed");
    }
    ~AsNobody()
    {
        if (root && (seteuid(0) != 0 || setegid(0) != 0))
            qFatal("seteuid/setegid(0) failed");
    }
    AsNobody(const AsNobody&) = delete;
    AsNobody& operator=(const AsNobody&) = delete;

private:
    bool root;
};
