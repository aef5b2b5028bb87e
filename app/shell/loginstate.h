#pragma once
// The program-wide values every window reads and writes: the two open databases, who is
// logged in, for which company and working date, the option flags, a few settings, and the
// results that pickers hand back to their callers.
#include <QDate>
#include <QString>

#include "platform/db/database.h"

namespace shell {

struct LoginState {
  kv::db::DatabasePtr maindb;  // "Korvane.mdb", every business table
  kv::db::DatabasePtr sysdb;   // "Korvane1.mdb", users, rights, companies, options, backups

  QString curuser;                       // user name as stored in table user
  QString curdw;                         // company name (使用单位)
  QDate workdate = QDate(1899, 12, 30);  // working date (使用日期); the zero date until login
  QDate seldate = QDate(1899, 12, 30);   // date chosen in the date picker

  // Picker results.
  QString selbm, selname, seltel, seladerr;
  QString selxsdh;  // sales slip handed to the slip editor and viewer
  int usescj = 0;   // 1 when the recent-sales chooser's earlier price was taken

  // Option flags (table option1).
  int optkdj = 0;  // 是否需要开单价
  int optzk = 0;   // 是否需要折扣
  int optscj = 0;  // 是否提示客户上次交易价格

  // Settings of "data.ini".
  QString spos;     // "0" page slip, anything else text receipt on "LPT1"
  QString sfilter;  // footer line of slips and receipts
  QString ssh;      // network mode when it reads as the number 1

  short scrwidth = 0, scrheight = 0;  // screen size in pixels at start
  QString dwtel, dwfax;               // telephone and fax of the last company row read

  // Where the program lives.
  QString programDir;  // folder of the executable: data.ini, the databases, the help file
  QString helpFile;    // programDir + "/Korvane.chm"
  QString iniPath;     // programDir + "/data.ini"
};

// The one login state of the run.
LoginState& ls();
// Replaces the login state by a fresh one (start-up and tests).
void resetLoginState();

}  // namespace shell

// Every window reads the login state; the accessor is at hand without the namespace.
using shell::ls;
