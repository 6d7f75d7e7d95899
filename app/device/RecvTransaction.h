#pragma once
// A download reaches the database whole or not at all. Everything it writes,
// from drawing its receive identifier to the update of its user's row, goes
// into one transaction on the shared connection, held open across the
// download's dialogs: a kill or a power cut at any point leaves every table
// as it was before the download. What runs on that connection in between
// (the registration of a new device's user, the binding of the device, the
// reads of the download's own rows) belongs to the same transaction.
//
// The download ends it on every way out: the day download commits after the
// user's update; the roll-back (DeleteAllReceiveData) deletes what the
// download stored, as it always did, and then commits what else the road
// kept (a registered user, a binding), or drops everything when a delete
// fails; whatever else ends the road drops it (EndDownloadTransaction).
#include <functional>

// Begins the download's transaction; false when it cannot begin (the
// database is closed or busy). True without a new one when it is open.
bool BeginDownloadTransaction();
// True while the download's transaction is open.
bool DownloadTransactionOpen();
// Makes what the transaction holds permanent. False when it cannot, or when
// the engine had already ended the transaction after a failed write: then
// nothing of it is kept.
bool CommitDownloadTransaction();
// Drops everything the transaction holds, when it is open.
void EndDownloadTransaction();

// The places of a download where a test may stop it (the process is then
// killed there): the history row written and no day read yet; a day stored
// with its two-minute values (`day` is its sequence number); the user's row
// about to be updated; all written, the commit next.
enum class RecvStorePoint { HistoryWritten, DayStored, BeforeUserUpdate, BeforeCommit };
using RecvStorePointHook = std::function<void(RecvStorePoint point, int day)>;
void SetRecvStorePointHookForTests(RecvStorePointHook hook);  // empty: none
void ReachRecvStorePoint(RecvStorePoint point, int day = 0);
