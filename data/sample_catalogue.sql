-- The sample catalogue (placeholder rows until the full catalogue lands).
INSERT INTO "usuario" ("usuario") VALUES ('KORVENTAL');
