#pragma once

// The figures of a process and every process it started (the web engine's helpers, say), read from
// /proc: memory resident and proportional, and processor time.

#include <QDir>
#include <QFile>
#include <QList>

#include <algorithm>

#include <unistd.h>

namespace processtree {

/// Returns the fields of /proc/<pid>/stat after the command name (which may hold spaces): state,
/// parent pid, …; none when the process is gone.
inline QList<QByteArray> statFields(int pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return {};
    const QByteArray text = stat.readAll();
    return text.mid(text.lastIndexOf(')') + 2).split(' ');
}

/// Returns `root` and its descendants now living.
inline QList<int> members(int root)
{
    QList<QPair<int, int>> parents; // (pid, parent pid) of every process
    for (const QString& name : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        const int pid = name.toInt(&number);
        if (!number)
            continue;
        const QList<QByteArray> fields = statFields(pid);
        if (fields.size() > 1)
            parents.append({pid, fields[1].toInt()});
    }
    QList<int> tree{root};
    for (qsizetype i = 0; i < tree.size(); ++i)
        for (const auto& [pid, parent] : std::as_const(parents))
            if (parent == tree[i])
                tree.append(pid);
    return tree;
}

/// Returns the sum over `pids` of the field `name` ("Rss:", "Pss:") of their memory summaries, in MB.
inline double memoryMb(const QList<int>& pids, const QByteArray& name)
{
    double kb = 0;
    for (int pid : pids) {
        QFile rollup(QStringLiteral("/proc/%1/smaps_rollup").arg(pid));
        if (!rollup.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray& line : rollup.readAll().split('\n'))
            if (line.startsWith(name))
                kb += line.mid(name.size()).trimmed().split(' ').value(0).toDouble();
    }
    return kb / 1024.0;
}

/// Returns the processor time `pid` has used so far, user and system, in seconds.
inline double cpuSeconds(int pid)
{
    const QList<QByteArray> fields = statFields(pid);
    // utime and stime are fields 14 and 15 of the line, 12 and 13 after the command name.
    return (fields.value(11).toDouble() + fields.value(12).toDouble()) / double(sysconf(_SC_CLK_TCK));
}

/// Returns the processor time that `root` and its descendants use while `wait` runs for `seconds`,
/// as a share of one core.
template <typename Wait> double cpuShare(int root, double seconds, Wait wait)
{
    const QList<int> before = members(root);
    QList<double> start;
    for (int pid : before)
        start.append(cpuSeconds(pid));
    wait();
    double used = 0;
    for (qsizetype i = 0; i < before.size(); ++i)
        used += std::max(0.0, cpuSeconds(before[i]) - start[i]); // 0 for one that ended meanwhile
    return used / seconds;
}

} // namespace processtree
