// A game hosted from the window: a remote player's input is applied out of the session's pump,
// as the window's own player's is, with the game's clock brought up to date first; a choice in
// a pop-up menu that is no longer up is refused and changes nothing.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "net/Protocol.h"
#include "net/Seats.h"
#include "net/Turns.h"
#include "support/Game.h"
#include "wire/HostSession.h"

namespace {

int FreePort() {
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0)) return 0;
    return probe.serverPort();
}

// Ann's machine, as bare as a hostile one: it sends lines and reads the host's.
struct Machine {
    QTcpSocket socket;
    QByteArray pending;
    std::vector<std::string> got;

    void Send(const std::string& line) {
        socket.write((line + "\n").c_str());
        socket.flush();
    }
    void Read() {
        socket.waitForReadyRead(5);
        pending += socket.readAll();
        for (qsizetype nl; (nl = pending.indexOf('\n')) >= 0; pending.remove(0, nl + 1))
            got.push_back(pending.left(nl).toStdString());
    }
    bool Has(const std::string& kind) const {
        for (const std::string& line : got)
            if (net::ReadMessage(line).kind == kind) return true;
        return false;
    }
};

TEST(HostInWindow, ARemoteInputPassesTheTimeFirstAndAChoiceWithNoMenuUpIsRefused) {
    Session game;
    ASSERT_EQ(game.Run("newgame \"Ann\" 1,2,3,4,5,6 \"Bob\" 7,8,9,10,11,12\n"), 0) << game.err();
    ASSERT_EQ(net::PartyToPlay(), 1);

    // The window's side: work handed to it runs at its next turn; its player's step before an
    // input passes three seconds of the game's time (the time since the last input).
    std::deque<std::function<void()>> later;
    int steps = 0;
    wire::HostSession host([](const std::string&) {});
    wire::HostSession::WindowHooks hooks;
    hooks.later = [&](std::function<void()> work) { later.push_back(std::move(work)); };
    hooks.popup = [] { return PopupWait{}; };
    hooks.closePopup = [] {};
    hooks.beforeInput = [&] {
        ++steps;
        Ui::Get().AdvanceTo(Ui::Get().Now() + 3000);
    };
    host.InWindow(hooks);
    net::Seats seats;
    std::string why;
    ASSERT_TRUE(seats.Read({"1=Ann"}, why)) << why;
    const int port = FreePort();
    ASSERT_TRUE(host.Start(port, "code42", seats, why)) << why;

    Machine ann;
    ann.socket.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(port));
    ASSERT_TRUE(ann.socket.waitForConnected(5000));
    ann.Send(net::HelloLine("code42", "Ann"));
    // The window's turns: the session pumped, the work it handed over run, until told.
    auto until = [&](const std::function<bool()>& over) {
        QElapsedTimer t;
        t.start();
        while (!over() && t.elapsed() < 5000) {
            host.Pump();
            while (!later.empty()) {
                const std::function<void()> work = std::move(later.front());
                later.pop_front();
                work();
            }
            ann.Read();
        }
        return over();
    };
    ASSERT_TRUE(until([&] { return ann.Has("live"); }));

    // A step on the board: the time since the last input comes before it in the host's events.
    const std::size_t before = ann.got.size();
    ann.Send(net::InputLine("press frmJeu.Up"));
    ASSERT_TRUE(until([&] { return ann.Has("ok") || ann.Has("refused"); }));
    EXPECT_FALSE(ann.Has("refused"));
    EXPECT_EQ(steps, 1);
    std::vector<std::string> events;
    for (std::size_t i = before; i < ann.got.size(); ++i) {
        const net::Message m = net::ReadMessage(ann.got[i]);
        if (m.kind == "ev") events.push_back(m.carried);
    }
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events[0], "wait 3000");
    EXPECT_EQ(events[1], "press frmJeu.Up");

    // A direction chosen in the board's pop-up menu, which is not up: refused, nothing moves.
    const long long refusals = host.Refusals();
    const std::size_t seen = ann.got.size();
    ann.Send(net::InputLine("menu frmJeu.MNU_Up"));
    ASSERT_TRUE(until([&] { return ann.got.size() > seen && net::ReadMessage(ann.got.back()).kind == "refused"; }));
    EXPECT_EQ(host.Refusals(), refusals + 1);
    EXPECT_NE(ann.got.back().find("the pop-up menu is gone"), std::string::npos) << ann.got.back();
    for (std::size_t i = seen; i < ann.got.size(); ++i) EXPECT_NE(net::ReadMessage(ann.got[i]).kind, "ev") << ann.got[i];
    host.Stop("the test is over");
}

}  // namespace
