#include "xServer.h"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

xServer::xServer()
{
    int fds[2];
    if (pipe(fds) != 0)
        return;
    server = fork();
    if (server == 0) {
        close(fds[0]);
        // Ends with the benchmark even when that is killed before it can end the server itself.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // Xvfb writes the display number it took to this descriptor once it accepts clients; without
        // -noreset it would reset whenever its last client leaves, refusing the next one meanwhile.
        const std::string displayFd = std::to_string(fds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", displayFd.c_str(), "-screen", "0", "1600x1200x24", "-nolisten", "tcp", "-noreset",
               static_cast<char*>(nullptr));
        std::perror("Xvfb");
        _exit(127);
    }
    close(fds[1]);
    if (server < 0) {
        close(fds[0]);
        return;
    }
    std::string number;
    char digit = 0;
    while (read(fds[0], &digit, 1) == 1 && digit != '\n')
        number += digit;
    close(fds[0]);
    if (!number.empty())
        display = QStringLiteral(":") + QString::fromStdString(number);
    else
        std::fprintf(stderr, "Xvfb did not start\n");
}

xServer::~xServer()
{
    if (server <= 0)
        return;
    kill(server, SIGTERM);
    waitpid(server, nullptr, 0);
}
