// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QByteArrayView>
#include <QtCore/QString>

#include <cstdio>

// Where a command writes its results and messages, and reads its standard input: the process's
// own streams, or buffers when a test runs a command in-process.
class Console
{
public:
    virtual ~Console() = default;
    virtual void out(QByteArrayView bytes) = 0;
    virtual void err(QByteArrayView bytes) = 0;
    // The whole input; raises InputTooLarge past maxBytes.
    virtual QByteArray readInput(qint64 maxBytes) = 0;

    void print(const QString &text) { out(text.toUtf8()); }
    // One message line, prefixed with the program's name.
    void report(const QString &text);
};

// Standard input holds more than a command accepts.
struct InputTooLarge
{
    qint64 limit;
};

// Reads a stream to its end, refusing more than maxBytes; raises InputTooLarge or ListFileError.
QByteArray readBounded(std::FILE *stream, qint64 maxBytes);

class StdConsole final : public Console
{
public:
    void out(QByteArrayView bytes) override;
    void err(QByteArrayView bytes) override;
    QByteArray readInput(qint64 maxBytes) override { return readBounded(stdin, maxBytes); }
    // Flushes standard output; the reason when that or an earlier write failed, else empty.
    QString finishOutput();

private:
    int m_outError = 0;
};

class BufferConsole final : public Console
{
public:
    explicit BufferConsole(QByteArray input = {})
        : m_input(std::move(input))
    { }
    void out(QByteArrayView bytes) override { m_out += bytes; }
    void err(QByteArrayView bytes) override { m_err += bytes; }
    QByteArray readInput(qint64 maxBytes) override;

    const QByteArray &output() const { return m_out; }
    const QByteArray &errors() const { return m_err; }

private:
    QByteArray m_input;
    QByteArray m_out;
    QByteArray m_err;
};
