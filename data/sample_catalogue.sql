-- The sample catalogue that ships with the program: component types, the SELVANE boxes
-- and units, five electricity companies with their rules and their view of every
-- component, the additional components with their quantity formulas, and the factory rows.
--
-- Every statement ends with ";" at the end of a line; lines beginning with "--" are
-- comments. Yes/No fields hold -1 for yes and 0 for no. All sizes are millimetres.
--
-- Sizes were chosen so that every body element (meter boxes, active/reactive and fuse
-- units) is a multiple of 3 mm high: the automatic placement tests two thirds of a box's
-- height rounded, the norm check an exact third, and with such heights both agree.

-- ---------------------------------------------------------------------------------------
-- Component types
-- ---------------------------------------------------------------------------------------
INSERT INTO "Tipos_De_Componentes" ("Codigo", "Descripcion", "P_Conta_Monofasicos", "P_Conta_Trifasicos", "N_De_Relojes", "Directorio") VALUES
  ('M', 'Caja de contadores monofásicos', -1, 0, 0, 'TIPO_M.BMP'),
  ('T', 'Caja de contadores trifásicos', 0, -1, 0, 'TIPO_T.BMP'),
  ('TM', 'Caja mixta de contadores monofásicos y trifásicos', -1, -1, 0, 'TIPO_TM.BMP'),
  ('MR', 'Caja de contadores monofásicos con reloj', -1, 0, -1, 'TIPO_MR.BMP'),
  ('TR', 'Caja de contadores trifásicos con reloj', 0, -1, -1, 'TIPO_TR.BMP'),
  ('AR', 'Unidad de contador de activa / reactiva', 0, 0, 0, 'TIPO_AR.BMP'),
  ('B', 'Unidad de bornes', 0, 0, 0, 'TIPO_B.BMP'),
  ('F', 'Unidad de fusibles', 0, 0, 0, 'TIPO_F.BMP'),
  ('AU', 'Unidad auxiliar', 0, 0, 0, 'TIPO_AU.BMP'),
  ('DT', 'Unidad de doble tarifa', 0, 0, 0, 'TIPO_DT.BMP');

-- ---------------------------------------------------------------------------------------
-- Components. Codes: "SL", a type letter where needed, the width and the meters held.
-- "SL315/2K" is the everyday box for two single-phase meters, the one the toolbar offers
-- when its list is empty. Heights: meter boxes 300, three-phase boxes 360, boxes with a
-- clock 420 (single-phase) and 480 (three-phase), fuse unit 240, terminal units 210.
-- ---------------------------------------------------------------------------------------
INSERT INTO "Componentes" ("Codigo", "Descripcion", "Tipo_Componente", "N_Conta_Monofasicos", "N_Conta_Trifasicos", "Codigo_QZ", "Directorio", "Altura", "Anchura", "Coste") VALUES
  ('SL270/1K', 'Caja para 1 contador monofásico', 'M', 1, 0, 'QZ10101', 'SL270_1K.BMP', 300, 270, 38.50),
  ('SL315/2K', 'Caja para 2 contadores monofásicos', 'M', 2, 0, 'QZ10102', 'SL315_2K.BMP', 300, 315, 52.00),
  ('SL450/3K', 'Caja para 3 contadores monofásicos', 'M', 3, 0, 'QZ10103', 'SL450_3K.BMP', 300, 450, 68.75),
  ('SL540/4K', 'Caja para 4 contadores monofásicos', 'M', 4, 0, 'QZ10104', 'SL540_4K.BMP', 300, 540, 84.20),
  ('SLT315/1K', 'Caja para 1 contador trifásico', 'T', 0, 1, 'QZ20101', 'SLT315_1K.BMP', 360, 315, 61.00),
  ('SLT540/2K', 'Caja para 2 contadores trifásicos', 'T', 0, 2, 'QZ20102', 'SLT540_2K.BMP', 360, 540, 95.40),
  ('SLT720/3K', 'Caja para 3 contadores trifásicos', 'T', 0, 3, 'QZ20103', 'SLT720_3K.BMP', 360, 720, 128.90),
  ('SLTM540', 'Caja mixta para 2 monofásicos y 1 trifásico', 'TM', 2, 1, 'QZ30201', 'SLTM540.BMP', 360, 540, 99.00),
  ('SLR315/1K', 'Caja con reloj para 1 contador monofásico', 'MR', 1, 0, 'QZ40101', 'SLR315_1K.BMP', 420, 315, 74.30),
  ('SLR450/2K', 'Caja con reloj para 2 contadores monofásicos', 'MR', 2, 0, 'QZ40102', 'SLR450_2K.BMP', 420, 450, 88.10),
  ('SLR540/3K', 'Caja con reloj para 3 contadores monofásicos', 'MR', 3, 0, 'QZ40103', 'SLR540_3K.BMP', 420, 540, 103.60),
  ('SLTR450/1K', 'Caja con reloj para 1 contador trifásico', 'TR', 0, 1, 'QZ50101', 'SLTR450_1K.BMP', 480, 450, 119.00),
  ('SLTR720/2K', 'Caja con reloj para 2 contadores trifásicos', 'TR', 0, 2, 'QZ50102', 'SLTR720_2K.BMP', 480, 720, 162.50),
  ('SLAR315', 'Unidad de contador de activa / reactiva', 'AR', 0, 0, 'QZ60001', 'SLAR315.BMP', 360, 315, 72.00),
  ('SLB540', 'Unidad de bornes de 540 mm', 'B', 0, 0, 'QZ70540', 'SLB540.BMP', 210, 540, 45.00),
  ('SLB720', 'Unidad de bornes de 720 mm', 'B', 0, 0, 'QZ70720', 'SLB720.BMP', 210, 720, 58.00),
  ('SLF540', 'Unidad de fusibles de seguridad', 'F', 0, 0, 'QZ80540', 'SLF540.BMP', 240, 540, 49.50),
  ('SLAU540', 'Unidad auxiliar de maniobra', 'AU', 0, 0, 'QZ90540', 'SLAU540.BMP', 300, 540, 55.00),
  ('SLDT315', 'Unidad de doble tarifa', 'DT', 0, 0, 'QZ91315', 'SLDT315.BMP', 300, 315, 66.00);

-- ---------------------------------------------------------------------------------------
-- Electricity companies, each followed by its view of every component
-- (Opcion: 0 not accepted, 1 recommended, 2 accepted). A unit a company names is
-- recommended (1); a mandatory unit is the only accepted unit of its type (the others 0).
-- ---------------------------------------------------------------------------------------

-- ENX: all meters share a column, no clocks, no auxiliary or double-tariff unit required.
-- Recommended (not mandatory) terminal and fuse units that exist, taken by their code.
-- Clock boxes are refused (a clock would break its norm anyway).
-- First company in code order, so the design dialog proposes it. Worked by hand for
-- 8 single-phase, 2 three-phase and 1 active/reactive meter:
--   usable column height A = 1800 - 400 + 100 = 1500; fuse unit SLF540 240 high;
--   one group (mixing allowed), capacity C = 1500 - 240 + 260 = 1520.
--   boxes: 8 single-phase -> 2 x SL540/4K (recommended box of four, 300 each);
--          2 three-phase -> no box of three needed, remainder box SLT540/2K (360);
--          1 active/reactive -> SLAR315 (360). H = 600 + 360 + 360 = 1320.
--   columns n = ceil(1320 / 1520) = 1.
--   dealing, each box fitting when running height + 2/3 of its height <= 1500:
--   fuse unit 240; SLAR315 240+240 fits, 600; SLT540/2K 600+240 fits, 960;
--   SL540/4K 960+200 fits, 1260; SL540/4K 1260+200 = 1460 fits, 1560;
--   terminal unit SLB540 on top: F, AR, T, M, M, B in one column.
--   norm: every box accepted, fuse first, body 1560 - 300/3 = 1460 <= 1500, mixing
--   allowed, no clock, top box is the terminal unit -> "Según Norma".
-- 2 single-phase + 1 three-phase uses the mixed box SLTM540.
INSERT INTO "Companyias_Electricas" ("Codigo", "Descripcion", "U_Bornes_Reco", "U_Fusibles_Reco", "U_Auxiliar_Reco", "P_Bornes_Reco", "P_Fusibles_Reco", "P_Auxiliar_Reco", "P_Mo_y_Tri_Juntos", "Incluir_Reloj", "Incluir_Uni_doble_Tarifa", "Incluir_Uni_Auxiliar", "Alt_Max_Columna", "Alt_Min_Suelo", "Tol_Contador", "P_Num_Mono", "P_Num_Tri", "P_Uni_Act_Rea", "Directorio", "P_TriAr_Juntos") VALUES
  ('ENX', 'Enexa Distribución Eléctrica', 'SLB540', 'SLF540', '', 0, 0, 0, -1, 0, 0, 0, 1800, 400, 100, -1, -1, -1, 'LOGO_ENX.BMP', 0);
INSERT INTO "Componentes_Lineas" ("Codigo", "Companyia", "Opcion") VALUES
  ('SL270/1K', 'ENX', 2), ('SL315/2K', 'ENX', 2), ('SL450/3K', 'ENX', 2), ('SL540/4K', 'ENX', 1),
  ('SLT315/1K', 'ENX', 2), ('SLT540/2K', 'ENX', 2), ('SLT720/3K', 'ENX', 2), ('SLTM540', 'ENX', 2),
  ('SLR315/1K', 'ENX', 0), ('SLR450/2K', 'ENX', 0), ('SLR540/3K', 'ENX', 0), ('SLTR450/1K', 'ENX', 0), ('SLTR720/2K', 'ENX', 0),
  ('SLAR315', 'ENX', 2), ('SLB540', 'ENX', 1), ('SLB720', 'ENX', 2), ('SLF540', 'ENX', 1), ('SLAU540', 'ENX', 2), ('SLDT315', 'ENX', 2);

-- IBX: meter kinds kept apart (P_Mo_y_Tri_Juntos and P_TriAr_Juntos off), so a design runs
-- three groups: three-phase columns, active/reactive columns, single-phase columns.
-- A clock in every column: the box choice is redone until the column estimate settles,
-- asking for one clock box per column (MR and TR boxes, the TR remainder box included).
-- Mandatory terminal unit SLB720: the only terminal unit it accepts. No double-tariff.
-- For 8 / 2 / 1: A = 2000 - 400 + 100 = 1700; three-phase group takes SLTR720/2K (one
-- clock) in one column, the active/reactive unit gets a column of its own (no clock
-- needed there), the single-phase group (capacity 1700 - 240 + 180 = 1640) takes
-- SL540/4K, SL270/1K and the clock box SLR540/3K -> three columns, "Según Norma".
INSERT INTO "Companyias_Electricas" ("Codigo", "Descripcion", "U_Bornes_Reco", "U_Fusibles_Reco", "U_Auxiliar_Reco", "P_Bornes_Reco", "P_Fusibles_Reco", "P_Auxiliar_Reco", "P_Mo_y_Tri_Juntos", "Incluir_Reloj", "Incluir_Uni_doble_Tarifa", "Incluir_Uni_Auxiliar", "Alt_Max_Columna", "Alt_Min_Suelo", "Tol_Contador", "P_Num_Mono", "P_Num_Tri", "P_Uni_Act_Rea", "Directorio", "P_TriAr_Juntos") VALUES
  ('IBX', 'Ibérica de Redes Xerea', 'SLB720', 'SLF540', '', -1, 0, 0, 0, -1, 0, 0, 2000, 400, 100, -1, -1, -1, 'LOGO_IBX.BMP', 0);
INSERT INTO "Componentes_Lineas" ("Codigo", "Companyia", "Opcion") VALUES
  ('SL270/1K', 'IBX', 2), ('SL315/2K', 'IBX', 2), ('SL450/3K', 'IBX', 2), ('SL540/4K', 'IBX', 2),
  ('SLT315/1K', 'IBX', 2), ('SLT540/2K', 'IBX', 2), ('SLT720/3K', 'IBX', 2), ('SLTM540', 'IBX', 0),
  ('SLR315/1K', 'IBX', 2), ('SLR450/2K', 'IBX', 2), ('SLR540/3K', 'IBX', 1), ('SLTR450/1K', 'IBX', 2), ('SLTR720/2K', 'IBX', 1),
  ('SLAR315', 'IBX', 2), ('SLB540', 'IBX', 0), ('SLB720', 'IBX', 1), ('SLF540', 'IBX', 1), ('SLAU540', 'IBX', 2), ('SLDT315', 'IBX', 0);

-- NRT: requires a double-tariff and an auxiliary unit, names neither, so both are found
-- by type among its candidates. Three-phase meters may share a column with
-- active/reactive units (P_TriAr_Juntos), single-phase ones may not: two design groups.
-- No terminal unit named: the search by type takes the recommended SLB720 although the
-- accepted SLB540 comes first. Mandatory fuse unit SLF540, which exists.
-- The automatic design places neither auxiliary nor double-tariff units, so a fresh design
-- is "Fuera de Norma." with "Falta unidad auxiliar" until the user adds them by hand.
-- For 8 / 2 / 1: A = 1900 - 300 + 50 = 1650; column 1 SLAR315 + SLT540/2K, column 2
-- two SL540/4K.
INSERT INTO "Companyias_Electricas" ("Codigo", "Descripcion", "U_Bornes_Reco", "U_Fusibles_Reco", "U_Auxiliar_Reco", "P_Bornes_Reco", "P_Fusibles_Reco", "P_Auxiliar_Reco", "P_Mo_y_Tri_Juntos", "Incluir_Reloj", "Incluir_Uni_doble_Tarifa", "Incluir_Uni_Auxiliar", "Alt_Max_Columna", "Alt_Min_Suelo", "Tol_Contador", "P_Num_Mono", "P_Num_Tri", "P_Uni_Act_Rea", "Directorio", "P_TriAr_Juntos") VALUES
  ('NRT', 'Nortia Eléctrica', '', 'SLF540', '', 0, -1, 0, 0, 0, -1, -1, 1900, 300, 50, -1, -1, -1, 'LOGO_NRT.BMP', -1);
INSERT INTO "Componentes_Lineas" ("Codigo", "Companyia", "Opcion") VALUES
  ('SL270/1K', 'NRT', 2), ('SL315/2K', 'NRT', 2), ('SL450/3K', 'NRT', 2), ('SL540/4K', 'NRT', 2),
  ('SLT315/1K', 'NRT', 2), ('SLT540/2K', 'NRT', 2), ('SLT720/3K', 'NRT', 2), ('SLTM540', 'NRT', 0),
  ('SLR315/1K', 'NRT', 0), ('SLR450/2K', 'NRT', 0), ('SLR540/3K', 'NRT', 0), ('SLTR450/1K', 'NRT', 0), ('SLTR720/2K', 'NRT', 0),
  ('SLAR315', 'NRT', 2), ('SLB540', 'NRT', 2), ('SLB720', 'NRT', 1), ('SLF540', 'NRT', 1), ('SLAU540', 'NRT', 2), ('SLDT315', 'NRT', 2);

-- OLV: does not ask for three-phase meters (P_Num_Tri off), so the design dialog hides that
-- count and designs with 0; three-phase boxes are refused. All meters share a column and
-- every column carries a clock. It refuses the box of four (the box of three serves) and
-- the clock box of two (that size is passed over).
-- Its recommended terminal unit "SLB999" is not in the catalogue and not mandatory: the
-- design takes a terminal unit by type (SLB540, recommended). Its recommended auxiliary
-- unit SLAU540 is settled although it does not require one.
-- For 10 single-phase + 1 active/reactive: A = 1900 - 500 + 50 = 1450; the estimate asks
-- for 2 clocks: 2 x SLR540/3K, SL450/3K, SL270/1K, SLAR315 on two columns, each ending its
-- body with a clock box -> "Según Norma".
INSERT INTO "Companyias_Electricas" ("Codigo", "Descripcion", "U_Bornes_Reco", "U_Fusibles_Reco", "U_Auxiliar_Reco", "P_Bornes_Reco", "P_Fusibles_Reco", "P_Auxiliar_Reco", "P_Mo_y_Tri_Juntos", "Incluir_Reloj", "Incluir_Uni_doble_Tarifa", "Incluir_Uni_Auxiliar", "Alt_Max_Columna", "Alt_Min_Suelo", "Tol_Contador", "P_Num_Mono", "P_Num_Tri", "P_Uni_Act_Rea", "Directorio", "P_TriAr_Juntos") VALUES
  ('OLV', 'Olivarda Energía', 'SLB999', '', 'SLAU540', 0, 0, 0, -1, -1, 0, 0, 1900, 500, 50, -1, 0, -1, 'LOGO_OLV.BMP', 0);
INSERT INTO "Componentes_Lineas" ("Codigo", "Companyia", "Opcion") VALUES
  ('SL270/1K', 'OLV', 2), ('SL315/2K', 'OLV', 2), ('SL450/3K', 'OLV', 2), ('SL540/4K', 'OLV', 0),
  ('SLT315/1K', 'OLV', 0), ('SLT540/2K', 'OLV', 0), ('SLT720/3K', 'OLV', 0), ('SLTM540', 'OLV', 0),
  ('SLR315/1K', 'OLV', 2), ('SLR450/2K', 'OLV', 0), ('SLR540/3K', 'OLV', 1), ('SLTR450/1K', 'OLV', 0), ('SLTR720/2K', 'OLV', 0),
  ('SLAR315', 'OLV', 2), ('SLB540', 'OLV', 1), ('SLB720', 'OLV', 2), ('SLF540', 'OLV', 2), ('SLAU540', 'OLV', 1), ('SLDT315', 'OLV', 2);

-- VLT: its mandatory fuse unit "SLF999" is not in the catalogue, so every automatic design
-- stops at the unit choice ("Error en Unidad de Fusibles", then "No Encuentro la Unidad de
-- Fusibles para Voltia Suministros.") and the board closes. Being mandatory, it leaves no
-- other fuse unit accepted. It does not ask for active/reactive meters.
INSERT INTO "Companyias_Electricas" ("Codigo", "Descripcion", "U_Bornes_Reco", "U_Fusibles_Reco", "U_Auxiliar_Reco", "P_Bornes_Reco", "P_Fusibles_Reco", "P_Auxiliar_Reco", "P_Mo_y_Tri_Juntos", "Incluir_Reloj", "Incluir_Uni_doble_Tarifa", "Incluir_Uni_Auxiliar", "Alt_Max_Columna", "Alt_Min_Suelo", "Tol_Contador", "P_Num_Mono", "P_Num_Tri", "P_Uni_Act_Rea", "Directorio", "P_TriAr_Juntos") VALUES
  ('VLT', 'Voltia Suministros', 'SLB540', 'SLF999', '', 0, -1, 0, -1, 0, 0, 0, 1800, 450, 150, -1, -1, 0, 'LOGO_VLT.BMP', 0);
INSERT INTO "Componentes_Lineas" ("Codigo", "Companyia", "Opcion") VALUES
  ('SL270/1K', 'VLT', 2), ('SL315/2K', 'VLT', 2), ('SL450/3K', 'VLT', 2), ('SL540/4K', 'VLT', 2),
  ('SLT315/1K', 'VLT', 2), ('SLT540/2K', 'VLT', 2), ('SLT720/3K', 'VLT', 2), ('SLTM540', 'VLT', 2),
  ('SLR315/1K', 'VLT', 0), ('SLR450/2K', 'VLT', 0), ('SLR540/3K', 'VLT', 0), ('SLTR450/1K', 'VLT', 0), ('SLTR720/2K', 'VLT', 0),
  ('SLAR315', 'VLT', 2), ('SLB540', 'VLT', 1), ('SLB720', 'VLT', 2), ('SLF540', 'VLT', 0), ('SLAU540', 'VLT', 2), ('SLDT315', 'VLT', 2);

-- ---------------------------------------------------------------------------------------
-- Additional components: material of a panel that the cost listing adds by formula.
-- ---------------------------------------------------------------------------------------
INSERT INTO "Componentes Adicionales" ("COMP_ID", "Referencia interna", "Referencia cliente", "Descripción", "Tipo", "Unidad", "Cantidad", "Coste") VALUES
  (101, 'QZA16101', 'CAB-16', 'Cable unipolar de 16 mm²', 'Cableado', 'm', 0, 1.85),
  (102, 'QZA20106', 'TORN-M6', 'Tornillería M6 de fijación', 'Montaje', 'ud', 0, 0.12),
  (103, 'QZA30060', 'CAN-60', 'Canaleta ranurada 60x60', 'Cableado', 'm', 0, 4.30),
  (104, 'QZA40001', 'PLACA-ID', 'Placa de identificación de columna', 'Rotulación', 'ud', 0, 2.75),
  (105, 'QZA50002', 'PREC-01', 'Precinto de seguridad', 'Precintado', 'ud', 0, 0.40),
  (106, 'QZA60015', 'BRIDA-15', 'Bridas de sujeción (bolsa de 100)', 'Montaje', 'bol', 0, 3.10),
  (107, 'QZA70100', 'PERF-UN', 'Perfil de unión entre columnas', 'Montaje', 'ud', 0, 6.90);

-- Quantity formulas, one row per additional component and company. A formula is a number
-- per unit of its count, "h" adds the panel height in metres (plus the row's Altura in
-- mm), "c" adds the number of columns. Rows saved from the window hold a single blank in
-- empty cells; rows of other origin hold nothing (NULL) or an empty text: all three mean
-- "no formula".
--   101 cable: per meter, height-based (a run from the floor to each meter).
--   102 screws: per box and per column.
--   103 trunking: per column, the column's height in metres ("h"; Altura takes off the
--       floor height, which the panel height includes).
--   104 plates: one per terminal unit, by component (Comp1/Cant1, Comp2/Cant2).
--   105 seals: per meter and per clock.
--   106 cable ties: one bag per metre of trunking, by the trunking's customer reference
--       CAN-60 (an additional component listed earlier in the same listing).
--   107 joining profiles: per column, "-1c" = columns x (columns - 1).
INSERT INTO "Formulas" ("Monofasicos", "Trifasicos", "Act_Reactiva", "Caja", "Altura", "Columna", "Reloj", "Comp1", "Cant1", "Comp2", "Cant2", "Comp3", "Cant3", "Comp4", "Cant4", "Comp5", "Cant5", "COMP_ID", "Ref_CiaEle") VALUES
  ('2h', '4h', '4h', ' ', '200', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', 101, 'ENX'),
  ('2h', '4h', '4h', ' ', '300', ' ', '2', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', 101, 'IBX'),
  ('3h', '4h', '4h', NULL, '150', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 101, 'NRT'),
  ('2H', NULL, '3h', NULL, '200', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 101, 'OLV'),
  ('2h', '5h', '', '', '250', '', '', '', '', '', '', '', '', '', '', '', '', 101, 'VLT'),
  (' ', ' ', ' ', '4', ' ', '2', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', 102, 'ENX'),
  (' ', ' ', ' ', '4', ' ', '2', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', 102, 'IBX'),
  (NULL, NULL, NULL, '6', NULL, '2', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 102, 'NRT'),
  (NULL, NULL, NULL, '4', NULL, '2', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 102, 'OLV'),
  ('', '', '', '4', '', '3', '', '', '', '', '', '', '', '', '', '', '', 102, 'VLT'),
  (' ', ' ', ' ', ' ', '-400', 'h', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', 103, 'ENX'),
  (' ', ' ', ' ', ' ', '-400', '1h', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', 103, 'IBX'),
  (NULL, NULL, NULL, NULL, '-300', 'h', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 103, 'NRT'),
  (NULL, NULL, NULL, NULL, '-500', 'h', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 103, 'OLV'),
  ('', '', '', '', '-450', 'h', '', '', '', '', '', '', '', '', '', '', '', 103, 'VLT'),
  (' ', ' ', ' ', ' ', ' ', ' ', ' ', 'SLB540', '1', 'SLB720', '1', ' ', ' ', ' ', ' ', ' ', ' ', 104, 'ENX'),
  (' ', ' ', ' ', ' ', ' ', ' ', '1', 'SLB540', '1', 'SLB720', '1', ' ', ' ', ' ', ' ', ' ', ' ', 104, 'IBX'),
  (NULL, NULL, NULL, NULL, NULL, NULL, NULL, 'SLB540', '1', 'SLB720', '1', NULL, NULL, NULL, NULL, NULL, NULL, 104, 'NRT'),
  (NULL, NULL, NULL, NULL, NULL, NULL, NULL, 'SLB540', '1', 'SLB720', '1', NULL, NULL, NULL, NULL, NULL, NULL, 104, 'OLV'),
  ('', '', '', '', '', '', '', 'SLB540', '2', 'SLB720', '2', '', '', '', '', '', '', 104, 'VLT'),
  ('1', '2', '2', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', 105, 'ENX'),
  ('1', '2', '2', ' ', ' ', ' ', '1', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', 105, 'IBX'),
  ('1', '2', '2', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 105, 'NRT'),
  ('1', NULL, '2', NULL, NULL, NULL, '1', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 105, 'OLV'),
  ('1', '1', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', 105, 'VLT'),
  (' ', ' ', ' ', ' ', ' ', ' ', ' ', 'CAN-60', '1', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', 106, 'ENX'),
  (' ', ' ', ' ', ' ', ' ', ' ', ' ', 'CAN-60', '1', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', 106, 'IBX'),
  (NULL, NULL, NULL, NULL, NULL, NULL, NULL, 'CAN-60', '1', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 106, 'NRT'),
  (NULL, NULL, NULL, NULL, NULL, NULL, NULL, 'CAN-60', '2', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 106, 'OLV'),
  ('', '', '', '', '', '', '', 'CAN-60', '1', '', '', '', '', '', '', '', '', 106, 'VLT'),
  (' ', ' ', ' ', ' ', ' ', '-1c', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', 107, 'ENX'),
  (' ', ' ', ' ', ' ', ' ', '-1c', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', 107, 'IBX'),
  (NULL, NULL, NULL, NULL, NULL, '-1C', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 107, 'NRT'),
  (NULL, NULL, NULL, NULL, NULL, '-1c', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 107, 'OLV'),
  ('', '', '', '', '', '-1c', '', '', '', '', '', '', '', '', '', '', '', 107, 'VLT');

-- ---------------------------------------------------------------------------------------
-- Factory rows
-- ---------------------------------------------------------------------------------------
-- The user name asked for at the first start.
INSERT INTO "usuario" ("usuario") VALUES ('KORVENTAL');

-- The factory row of the distribution selection; no opening of the dialog lists it.
INSERT INTO "Instalar_SELVANE" ("Usuario", "Codigo") VALUES ('KORVENTAL', '1');

-- Window placement: the main window (twips, maximised) and the options palette, whose row
-- holds its settings: Altura = Auto switch (-1 on), Centrar = Centrar switch (-1 on),
-- Anchura = zoom 100, Estado = outline switch (0 off).
INSERT INTO "Configuracion_Forms" ("Formulario", "Izquierda", "Arriba", "Altura", "Anchura", "Estado", "Centrar") VALUES
  ('VORTELIN', 0, 0, 8640, 12000, 2, NULL),
  ('Opciones Pizarra', 9000, 1200, -1, 100, 0, -1);
