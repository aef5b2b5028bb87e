-- The main database "Korvane.mdb" as delivered. The one-time upgrade then brings it to the
-- current layout (fields of the sales slips, the paid flag of purchase receipts, quotations).
-- Codes compare without regard to ASCII case; every number column defaults to 0.

CREATE TABLE pb (
  pbbm   TEXT COLLATE NOCASE,
  pbname TEXT
);
CREATE UNIQUE INDEX pb_pbbm ON pb (pbbm);

CREATE TABLE lp (
  lpbm   TEXT COLLATE NOCASE,
  lpname TEXT
);
CREATE UNIQUE INDEX lp_lpbm ON lp (lpbm);

CREATE TABLE xpml (
  xpbm   TEXT COLLATE NOCASE,
  xpname TEXT,
  lp     TEXT,
  pb     TEXT COLLATE NOCASE,
  dw     TEXT,
  dw1    TEXT,
  sl     REAL DEFAULT 1,
  flag   REAL DEFAULT 0,
  dj     REAL DEFAULT 0,
  dj1    REAL DEFAULT 0,
  jj     REAL DEFAULT 0
);
-- Also gives a sales line its product's category, brand and name without the product's row.
CREATE INDEX xpml_xpbm ON xpml (xpbm, pb, lp, xpname);
CREATE INDEX xpml_pb ON xpml (pb);

CREATE TABLE kf (
  kfbm   TEXT COLLATE NOCASE,
  kfname TEXT,
  tel    TEXT,
  fax    TEXT,
  aderr  TEXT,
  emill  TEXT,
  lxr    TEXT
);
CREATE INDEX kf_kfbm ON kf (kfbm);

CREATE TABLE vendor (
  cvencode TEXT COLLATE NOCASE,
  cvenname TEXT,
  cvenderr TEXT,
  cventel  TEXT,
  cvenlxr  TEXT
);

CREATE TABLE zrbm (
  zrbm   TEXT COLLATE NOCASE,
  zrname TEXT,
  tel    TEXT
);

CREATE TABLE warehouse (
  cwhcode    TEXT COLLATE NOCASE,
  cwhname    TEXT,
  cwhaddress TEXT,
  cwhphone   TEXT,
  cwhperson  TEXT,
  cwhmemo    TEXT
);
CREATE UNIQUE INDEX warehouse_cwhcode ON warehouse (cwhcode);

CREATE TABLE xshs (
  xsbm   TEXT COLLATE NOCASE,
  xsname TEXT
);

-- Stock documents: purchase receipts, opening stock, stocktaking, transfers.
CREATE TABLE jhdk (
  jhdh   TEXT COLLATE NOCASE,
  ddate  TEXT,
  gxcode TEXT COLLATE NOCASE,
  gxname TEXT,
  xsname TEXT,
  whcode TEXT COLLATE NOCASE,
  whname TEXT,
  cgr    TEXT,
  makeer TEXT,
  shr    TEXT,
  ja1    REAL DEFAULT 0,
  ja2    REAL DEFAULT 0,
  ja3    REAL DEFAULT 0
);
CREATE UNIQUE INDEX jhdk_jhdh ON jhdk (jhdh);
CREATE INDEX jhdk_ddate ON jhdk (ddate);

CREATE TABLE jhdk1 (
  jhdh     TEXT COLLATE NOCASE,
  cinvcode TEXT COLLATE NOCASE,
  cinvname TEXT,
  dw       TEXT,
  sl       REAL DEFAULT 0,
  dj       REAL DEFAULT 0,
  ja       REAL DEFAULT 0,
  flag     REAL DEFAULT 0,
  gk       REAL DEFAULT 0,
  zc       REAL DEFAULT 0,
  sl1      REAL DEFAULT 0
);
CREATE INDEX jhdk1_jhdh ON jhdk1 (jhdh);
CREATE INDEX jhdk1_cinvcode ON jhdk1 (cinvcode);

CREATE TABLE csdk (
  jhdh   TEXT COLLATE NOCASE,
  ddate  TEXT,
  gxcode TEXT COLLATE NOCASE,
  whcode TEXT COLLATE NOCASE,
  whname TEXT,
  makeer TEXT,
  shr    TEXT,
  ja1    REAL DEFAULT 0,
  ja2    REAL DEFAULT 0,
  ja3    REAL DEFAULT 0
);
CREATE UNIQUE INDEX csdk_jhdh ON csdk (jhdh);

CREATE TABLE csdk1 (
  jhdh     TEXT COLLATE NOCASE,
  cinvcode TEXT COLLATE NOCASE,
  cinvname TEXT,
  dw       TEXT,
  sl       REAL DEFAULT 0,
  dj       REAL DEFAULT 0,
  ja       REAL DEFAULT 0,
  flag     REAL DEFAULT 0,
  gk       REAL DEFAULT 0,
  zc       REAL DEFAULT 0,
  sl1      REAL DEFAULT 0
);
CREATE INDEX csdk1_jhdh ON csdk1 (jhdh);
CREATE INDEX csdk1_cinvcode ON csdk1 (cinvcode);

CREATE TABLE pddk (
  jhdh   TEXT COLLATE NOCASE,
  ddate  TEXT,
  gxcode TEXT COLLATE NOCASE,
  whcode TEXT COLLATE NOCASE,
  whname TEXT,
  makeer TEXT,
  shr    TEXT,
  ja1    REAL DEFAULT 0,
  ja2    REAL DEFAULT 0,
  ja3    REAL DEFAULT 0
);
CREATE UNIQUE INDEX pddk_jhdh ON pddk (jhdh);

CREATE TABLE pddk1 (
  jhdh     TEXT COLLATE NOCASE,
  cinvcode TEXT COLLATE NOCASE,
  cinvname TEXT,
  dw       TEXT,
  sl       REAL DEFAULT 0,
  dj       REAL DEFAULT 0,
  ja       REAL DEFAULT 0,
  flag     REAL DEFAULT 0,
  gk       REAL DEFAULT 0,
  zc       REAL DEFAULT 0,
  sl1      REAL DEFAULT 0
);
CREATE INDEX pddk1_jhdh ON pddk1 (jhdh);
CREATE INDEX pddk1_cinvcode ON pddk1 (cinvcode);

CREATE TABLE tbdk (
  jhdh    TEXT COLLATE NOCASE,
  ddate   TEXT,
  whcode1 TEXT COLLATE NOCASE,
  whname1 TEXT,
  whcode  TEXT COLLATE NOCASE,
  whname  TEXT,
  cgr     TEXT,
  makeer  TEXT,
  shr     TEXT,
  ja1     REAL DEFAULT 0,
  ja2     REAL DEFAULT 0,
  ja3     REAL DEFAULT 0
);
CREATE UNIQUE INDEX tbdk_jhdh ON tbdk (jhdh);
CREATE INDEX tbdk_ddate ON tbdk (ddate);

CREATE TABLE tbdk1 (
  jhdh     TEXT COLLATE NOCASE,
  cinvcode TEXT COLLATE NOCASE,
  cinvname TEXT,
  dw       TEXT,
  sl       REAL DEFAULT 0,
  dj       REAL DEFAULT 0,
  ja       REAL DEFAULT 0,
  flag     REAL DEFAULT 0,
  gk       REAL DEFAULT 0,
  zc       REAL DEFAULT 0,
  sl1      REAL DEFAULT 0
);
CREATE INDEX tbdk1_jhdh ON tbdk1 (jhdh);
CREATE INDEX tbdk1_cinvcode ON tbdk1 (cinvcode);

-- Sales slips.
CREATE TABLE xsdk (
  xsdh   TEXT COLLATE NOCASE,
  ddate  TEXT,
  kfbm   TEXT COLLATE NOCASE,
  kfname TEXT,
  makeer TEXT,
  ja1    REAL DEFAULT 0,
  ja2    REAL DEFAULT 0,
  ja3    REAL DEFAULT 0,
  xsname TEXT,
  ttime  TEXT,
  tel1   TEXT,
  whcode TEXT COLLATE NOCASE,
  whname TEXT,
  memo   TEXT,
  shr    TEXT
);
CREATE UNIQUE INDEX xsdk_xsdh ON xsdk (xsdh);
CREATE INDEX xsdk_ddate ON xsdk (ddate);
-- Covers the slips of the statistics by customer, whole or of a period, without their rows.
CREATE INDEX xsdk_kfname ON xsdk (kfname, ddate, xsdh, xsname);

CREATE TABLE xsdk1 (
  xsdh     TEXT COLLATE NOCASE,
  cinvcode TEXT COLLATE NOCASE,
  cinvname TEXT,
  dw       TEXT,
  sl       REAL DEFAULT 0,
  dj       REAL DEFAULT 0,
  ja       REAL DEFAULT 0,
  whcode   TEXT COLLATE NOCASE,
  whname   TEXT,
  jj       REAL DEFAULT 0,
  flag     REAL DEFAULT 0,
  gk       REAL DEFAULT 0,
  sz       REAL DEFAULT 0,
  sl1      REAL DEFAULT 0,
  dj1      REAL DEFAULT 0,
  lp       TEXT
);
CREATE INDEX xsdk1_xsdh ON xsdk1 (xsdh);
CREATE INDEX xsdk1_cinvcode ON xsdk1 (cinvcode, xsdh);

-- Stock ledger: stock of a product in a warehouse is the sum of sl minus the sum of sl1.
CREATE TABLE xpmxk (
  dh       TEXT COLLATE NOCASE,
  ddate    TEXT,
  lp       TEXT,
  cwhcode  TEXT COLLATE NOCASE,
  cinvcode TEXT COLLATE NOCASE,
  cinvname TEXT,
  sl       REAL DEFAULT 0,
  dj       REAL DEFAULT 0,
  dla      REAL DEFAULT 0,
  sla      REAL DEFAULT 0,
  sl1      REAL DEFAULT 0,
  dj1      REAL DEFAULT 0,
  dj2      REAL DEFAULT 0,
  memo     TEXT
);
CREATE INDEX xpmxk_dh ON xpmxk (dh);
CREATE INDEX xpmxk_stock ON xpmxk (cinvcode, cwhcode, sl, sl1, cinvname);
CREATE INDEX xpmxk_ddate ON xpmxk (ddate);

-- Receivables of credit sales and their movements.
CREATE TABLE ap_bill (
  cvouchid   TEXT COLLATE NOCASE,
  cvouchtype TEXT,
  ddate      TEXT,
  cdwcode    TEXT COLLATE NOCASE,
  cdwname    TEXT,
  cmemo      TEXT,
  imoney     REAL DEFAULT 0,
  irmoney    REAL DEFAULT 0,
  cflag      TEXT,
  tel1       TEXT
);
CREATE INDEX ap_bill_cvouchid ON ap_bill (cvouchid);
CREATE INDEX ap_bill_cdwname ON ap_bill (cdwname);

CREATE TABLE ap_billmx (
  cvouchid   TEXT COLLATE NOCASE,
  cvouchtype TEXT,
  ddate      TEXT,
  cdwcode    TEXT COLLATE NOCASE,
  cdwname    TEXT,
  cmemo      TEXT,
  imoney     REAL DEFAULT 0,
  ismoney    REAL DEFAULT 0,
  cvouch     TEXT COLLATE NOCASE
);
CREATE INDEX ap_billmx_cvouchid ON ap_billmx (cvouchid);
CREATE INDEX ap_billmx_cvouch ON ap_billmx (cvouch);
-- The receipts booked against a slip, found by its number however the number was padded.
CREATE INDEX ap_billmx_receipts ON ap_billmx (trim(cvouch)) WHERE cvouchtype = '04';

-- Number counters: the last serial taken per kind of document.
CREATE TABLE maxdh (
  lp    TEXT,
  maxdh REAL DEFAULT 0
);
CREATE UNIQUE INDEX maxdh_lp ON maxdh (lp);

INSERT INTO maxdh (lp, maxdh) VALUES ('商品进货单', 0);
INSERT INTO maxdh (lp, maxdh) VALUES ('商品初始化', 0);
INSERT INTO maxdh (lp, maxdh) VALUES ('商品盘点', 0);
INSERT INTO maxdh (lp, maxdh) VALUES ('商品调拔单', 0);
INSERT INTO maxdh (lp, maxdh) VALUES ('商品销售单', 0);

-- Stored queries. A product code stored twice is read from its first stored row (the
-- NOT EXISTS beside each join to xpml), so that no line or stock row is counted twice.
CREATE VIEW xpzk AS
SELECT cwhcode, cinvcode, max(cinvname) AS cinvname,
       sum(coalesce(sl, 0)) - sum(coalesce(sl1, 0)) AS sl
FROM xpmxk
GROUP BY cwhcode, cinvcode;

CREATE VIEW vvxpzk AS
SELECT xpzk.cwhcode AS cwhcode, xpzk.cinvcode AS cinvcode, xpzk.cinvname AS cinvname,
       xpzk.sl AS sl, xpml.xpname AS xpname, xpml.lp AS lp, xpml.pb AS pb, pb.pbname AS pbname,
       xpml.dw AS dw, xpml.dw1 AS dw1, xpml.jj AS jj,
       xpml.jj / (CASE WHEN coalesce(xpml.sl, 0) = 0 THEN 1 ELSE xpml.sl END) AS jj1,
       xpzk.sl / (CASE WHEN coalesce(xpml.sl, 0) = 0 THEN 1 ELSE xpml.sl END) AS sl1
FROM (xpzk INNER JOIN xpml ON xpml.xpbm = xpzk.cinvcode
        AND NOT EXISTS (SELECT 1 FROM xpml AS xpml_earlier WHERE xpml_earlier.xpbm = xpml.xpbm
                        AND xpml_earlier.rowid < xpml.rowid))
     INNER JOIN pb ON pb.pbbm = xpml.pb;

CREATE VIEW vjhdk AS
SELECT jhdk.jhdh AS jhdh, jhdk.ddate AS ddate, jhdk.gxname AS gxname, jhdk.xsname AS xsname,
       jhdk.whcode AS whcode, jhdk1.cinvcode AS cinvcode, jhdk1.cinvname AS cinvname,
       jhdk1.sl1 AS sl1, jhdk1.ja AS ja, pb.pbname AS pbname, xpml.lp AS lp
FROM ((jhdk INNER JOIN jhdk1 ON jhdk.jhdh = jhdk1.jhdh)
      LEFT JOIN xpml ON jhdk1.cinvcode = xpml.xpbm
        AND NOT EXISTS (SELECT 1 FROM xpml AS xpml_earlier WHERE xpml_earlier.xpbm = xpml.xpbm
                        AND xpml_earlier.rowid < xpml.rowid))
     LEFT JOIN pb ON xpml.pb = pb.pbbm;

CREATE VIEW vxsdk AS
SELECT xsdk.xsdh AS xsdh, xsdk.ddate AS ddate, xsdk.kfname AS kfname, xsdk.xsname AS xsname,
       xsdk1.cinvcode AS cinvcode, coalesce(xpml.xpname, xsdk1.cinvname) AS xpname,
       xsdk1.sl1 AS sl1, xsdk1.dj1 AS dj1, xsdk1.ja AS ja, pb.pbname AS pbname, xpml.lp AS lp,
       xsdk1.sl1 * xsdk1.jj AS cb, xsdk1.ja - xsdk1.sl1 * xsdk1.jj AS lu
FROM ((xsdk INNER JOIN xsdk1 ON xsdk.xsdh = xsdk1.xsdh)
      LEFT JOIN xpml ON xsdk1.cinvcode = xpml.xpbm
        AND NOT EXISTS (SELECT 1 FROM xpml AS xpml_earlier WHERE xpml_earlier.xpbm = xpml.xpbm
                        AND xpml_earlier.rowid < xpml.rowid))
     LEFT JOIN pb ON xpml.pb = pb.pbbm;

CREATE VIEW vkf AS
SELECT DISTINCT kfname FROM xsdk WHERE kfname IS NOT NULL;

-- The statement query of the earlier layout; the upgrade re-creates it with the line fields.
CREATE VIEW vkfdj AS
SELECT xsdk.xsdh, xsdk.ddate, xsdk.kfname, xsdk.xsname, xsdk1.cinvcode, xsdk1.sl, xsdk1.dj,
       xsdk1.ja, pb.pbname, xpml.xpname, xsdk1.sl1, xsdk1.dj1, xpml.lp
FROM ((xsdk INNER JOIN xsdk1 ON xsdk.xsdh = xsdk1.xsdh)
      INNER JOIN xpml ON xsdk1.cinvcode = xpml.xpbm
        AND NOT EXISTS (SELECT 1 FROM xpml AS xpml_earlier WHERE xpml_earlier.xpbm = xpml.xpbm
                        AND xpml_earlier.rowid < xpml.rowid))
     INNER JOIN pb ON xpml.pb = pb.pbbm;
