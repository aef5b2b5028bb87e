-- The system database "Korvane1.mdb" as delivered: users, rights, companies, backup log.
-- The option table comes with the one-time upgrade.

CREATE TABLE user (
  userid   INTEGER PRIMARY KEY AUTOINCREMENT,
  username TEXT COLLATE NOCASE,
  password TEXT
);
CREATE UNIQUE INDEX user_username ON user (username);

CREATE TABLE righta (
  username TEXT COLLATE NOCASE,
  menu     INTEGER DEFAULT 0,
  righta   INTEGER DEFAULT 0
);
CREATE UNIQUE INDEX righta_user_menu ON righta (username, menu);

CREATE TABLE usedw (
  dwbm    TEXT,
  dwname  TEXT,
  dwadree TEXT,
  tel     TEXT,
  fax     TEXT
);

CREATE TABLE bak1 (
  ddate    TEXT,
  path     TEXT,
  filename TEXT
);

CREATE TABLE cs1 (
  cs REAL DEFAULT 0
);
INSERT INTO cs1 (cs) VALUES (1);
