// One supersonic condition of a body-wing-tail-fin deck, built from parts a
// test may change, run through the program's input and dispatcher so that
// the records of the condition can be read and the combination routines
// run again on them.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "supersonic_fixture.hpp"

namespace veldor::testing_combos_sup {

struct Deck {
  std::string mach = "1.6";
  std::string alschd = "-2.0,0.0,2.0,4.0,8.0,12.0,16.0";
  int nalpha = 7;
  std::string synths = "XCG=24.0,ZCG=0.0,XW=14.0,ZW=-0.5,ALIW=1.0,XH=38.0,ZH=0.5,ALIH=-1.0,"
                       "XV=36.0,ZV=1.5,VERTUP=.TRUE.";
  std::string body = "NX=11.0,X=0.0,2.0,4.0,6.0,8.0,12.0,20.0,30.0,38.0,42.0,46.0,\n"
                     "   R=0.0,0.8,1.3,1.7,2.0,2.0,2.0,2.0,2.0,1.8,1.5,BNOSE=1.0,BTAIL=1.0,BLN=8.0,BLA=34.0";
  std::string wing = "CHRDTP=3.0,SSPNE=13.0,SSPN=15.0,CHRDR=17.0,SAVSI=45.0,CHSTAT=0.0,TWISTA=0.0,TYPE=1.0";
  std::string wsec = "NACA W S 1-50.0-4.0";
  std::string tail = "CHRDTP=2.0,SSPNE=5.0,SSPN=7.0,CHRDR=7.0,SAVSI=45.0,CHSTAT=0.0,TWISTA=0.0,TYPE=1.0";
  std::string hsec = "NACA H S 1-50.0-4.0";
  std::string vt = "CHRDTP=2.5,SSPNE=6.0,SSPN=8.0,CHRDR=8.0,SAVSI=50.0,CHSTAT=0.0,TYPE=1.0";
  std::string vsec = "NACA V S 1-50.0-4.0";
  std::string extra;  // further cards before NEXT CASE
};

// A namelist on 80-column cards: the values, separated by commas, wrapped
// onto continuation cards.
inline std::string namelist(const std::string& name, const std::string& body) {
  std::string out, line = " $" + name + " ", item;
  std::string flat;
  for (char c : body) flat += c == '\n' ? ' ' : c;
  std::size_t k = 0;
  while (k <= flat.size()) {
    const std::size_t e = flat.find(',', k);
    item = flat.substr(k, e == std::string::npos ? std::string::npos : e - k);
    while (!item.empty() && item.front() == ' ') item.erase(item.begin());
    const bool last = e == std::string::npos;
    item += last ? "$" : ",";
    if (line.size() + item.size() > 78) {
      out += line + "\n";
      line = "   ";
    }
    line += item;
    if (last) break;
    k = e + 1;
  }
  return out + line + "\n";
}

inline std::string text(const Deck& d) {
  std::string t = "CASEID SUPERSONIC BODY, WING, HORIZONTAL AND VERTICAL TAIL\n";
  t += namelist("FLTCON", "NMACH=1.0,MACH=" + d.mach + ",NALPHA=" + std::to_string(d.nalpha) + ".0,ALSCHD=" +
                              d.alschd + ",NALT=1.0,ALT=30000.0");
  t += namelist("OPTINS", "SREF=300.0,CBARR=14.0,BLREF=30.0");
  t += namelist("SYNTHS", d.synths);
  if (!d.body.empty()) t += namelist("BODY", d.body);
  // A section is a card ("NACA ...") or a namelist ("WGSCHR TOVC=...").
  auto surface = [&t](const char* name, const std::string& plan, const std::string& sec) {
    if (plan.empty()) return;
    t += namelist(name, plan);
    if (sec.rfind("NACA", 0) == 0) t += sec + "\n";
    else if (!sec.empty()) t += namelist(sec.substr(0, sec.find(' ')), sec.substr(sec.find(' ') + 1));
  };
  surface("WGPLNF", d.wing, d.wsec);
  surface("HTPLNF", d.tail, d.hsec);
  surface("VTPLNF", d.vt, d.vsec);
  t += d.extra;
  t += "NEXT CASE\n";
  return t;
}

// The condition of the deck; its records stay readable while it lives.
struct DeckRun {
  std::unique_ptr<testing_supersonic::Condition> c;
  explicit DeckRun(const Deck& d) {
    const std::string deck = text(d);
    c = std::make_unique<testing_supersonic::Condition>(std::initializer_list<std::string_view>{deck});
  }
  bool ok() const { return c->ok(); }
};

}  // namespace veldor::testing_combos_sup
