// kesh_service_fake: the service back end's stand-in for runs of the sample content, on
// 127.0.0.1 only. Stops on SIGINT or SIGTERM.
//   kesh_service_fake [--port N] [--tag TAG] [--record FILE]

#include <pthread.h>
#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "tools/servicefake/ServiceFake.h"

int main(int argc, char** argv) {
    int port = 18089;
    std::string tag = "T1", record;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        bool hasValue = i + 1 < argc;
        if (a == "--port" && hasValue) {
            port = std::atoi(argv[++i]);
        } else if (a == "--tag" && hasValue) {
            tag = argv[++i];
        } else if (a == "--record" && hasValue) {
            record = argv[++i];
        } else {
            std::fprintf(stderr, "usage: kesh_service_fake [--port N] [--tag TAG] [--record FILE]\n");
            return 2;
        }
    }
    if (port <= 0 || port > 65535) {
        std::fprintf(stderr, "kesh_service_fake: bad port %d\n", port);
        return 2;
    }
    // Blocked before the server's threads start, so the signals only reach the sigwait below.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    kesh::fake::ServiceFake fake;
    fake.SetTag(tag);
    if (!record.empty()) fake.RecordTo(record);
    fake.ServeAccountRoutes();
    if (!fake.Start(port)) {
        std::fprintf(stderr, "kesh_service_fake: cannot listen on 127.0.0.1:%d\n", port);
        return 1;
    }
    std::printf("kesh_service_fake: listening on %s\n", fake.Url("/").c_str());
    std::fflush(stdout);
    int received = 0;
    sigwait(&stopSignals, &received);
    fake.Stop();
    return 0;
}
