#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A private PulseAudio server with a silent output (a null sink) in a temporary folder, for the tests
// about sound: the player opens a real stream on a real sound server, as on a desktop, and nothing is
// heard. start() points PULSE_SERVER at it for this process and the programs it starts; the
// destructor ends the server, after which the process finds no sound server there.
class PulseServer
{
public:
    PulseServer() = default;
    ~PulseServer();
    PulseServer(const PulseServer &) = delete;
    PulseServer &operator=(const PulseServer &) = delete;

    // Starts the server and waits until its socket takes connections; false, with why(), otherwise.
    [[nodiscard]] bool start();
    QString why() const { return m_why; }
    // "unix:" and the socket's path, as PULSE_SERVER and pactl's -s take it.
    QString address() const;

    // The application names of the streams playing into the server now (mpv's "audio-client-name").
    // Asks the server with pactl, so it reads what the server itself has.
    QStringList streams() const;

    // Ends the server as a crashed or stopped sound server goes; the socket stays unanswered.
    void end();

private:
    bool socketAccepts() const;
    QString socketPath() const;

    QTemporaryDir m_folder;
    QProcess m_server;
    QString m_why;
};
